#pragma once
// Runs the velmora program (or another of the game's programs) as a player would from a shell,
// for the tests of its commands: the words, standard input from a string, and what came back.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/harness/TempFolder.h"

namespace velmora::test {

struct ProgramResult {
    int status = -1;  // the exit status; -1 when it did not exit by itself (a crash)
    std::string out;
    std::string err;
};

inline std::string Quoted(const std::string& word) {
    std::string q = "'";
    for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& words,
                                const std::string& input = "") {
    TempFolder io;
    const std::string in = io.str() + "/in", out = io.str() + "/out", err = io.str() + "/err";
    std::ofstream(in, std::ios::binary) << input;
    std::string command = Quoted(program);
    // Appended piece by piece: g++ 12 warns falsely about `"literal" + std::string` here.
    for (const std::string& w : words) {
        command += ' ';
        command += Quoted(w);
    }
    for (const auto& [redirect, path] : {std::pair{" <", in}, {" >", out}, {" 2>", err}}) {
        command += redirect;
        command += Quoted(path);
    }
    const int raw = std::system(command.c_str());
    auto slurp = [](const std::string& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    ProgramResult r;
    r.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = slurp(out);
    r.err = slurp(err);
    return r;
}

inline ProgramResult RunVelmora(const std::vector<std::string>& words,
                                const std::string& input = "") {
    return RunProgram(VELMORA_PROGRAM, words, input);
}

}  // namespace velmora::test
