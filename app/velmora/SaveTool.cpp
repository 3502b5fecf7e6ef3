/*
 * Prints a save file as JSON, or writes one from JSON, according to the first word of the
 * arguments. Showing reads the bytes, decodes them and prints the record. Writing goes the other
 * way: it gathers the whole input, parses it, checks it against the limits and only then hands the
 * record to the store. A failure while working gives status 1 and wrong usage gives 2, each with a
 * message, except that failed output gives the status alone.
 */
#include "app/velmora/SaveTool.h"

#include <iostream>
#include <iterator>

#include "game/persistence/SaveFiles.h"
#include "game/persistence/SaveJson.h"
#include "game/persistence/SaveLimits.h"
#include "game/persistence/SaveReader.h"
#include "game/persistence/SaveStore.h"

namespace velmora {

namespace {

constexpr const char* kUsage =
    "usage: velmora save show FILE     print the save file as JSON\n"
    "       velmora save write FILE    write the save file from JSON on standard input\n";

int Show(const std::string& path, std::ostream& out, std::ostream& err) {
    std::vector<uint8_t> bytes;
    PosixSaveFiles files;
    if (const FileResult r = files.Read(path, bytes, SaveStore::kMaxFileSize); !r.Ok()) {
        err << "velmora save: " << r.error << "\n";
        return 1;
    }
    const SaveDecodeResult decoded = DecodeSave(bytes);
    if (!decoded.save) {
        err << "velmora save: " << path << " is not a save file: " << decoded.error << "\n";
        return 1;
    }
    out << SaveToJson(*decoded.save);
    // The stream remembers a failed write, so output that it could not take ends in status 1.
    return out ? 0 : 1;
}

int Write(const std::string& path, std::istream& in, std::ostream& err) {
    // The JSON of the largest record the game reads is a few megabytes; more is not a record.
    constexpr size_t kMaxInput = 64u << 20;
    std::string text;
    char chunk[65536];
    // The last read usually comes up short and fails, yet gcount still counts its bytes: 70000
    // bytes arrive as 65536 and then 4464. The next read brings none and ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<size_t>(in.gcount()));
        if (text.size() > kMaxInput) {
            err << "velmora save: the input is larger than any save record (" << kMaxInput
                << " bytes)\n";
            return 1;
        }
    }
    // The loop ends the same way at the end of the input and at a read error; without this test,
    // text cut short would go on to the parser.
    if (in.bad()) {
        err << "velmora save: cannot read standard input\n";
        return 1;
    }
    // Everything is checked before the file is touched.
    PosixSaveFiles files;
    if (files.IsFolder(path)) {
        err << "velmora save: " << path << " is a folder; name the save file to write\n";
        return 1;
    }
    const SaveJsonResult parsed = SaveFromJson(text);
    if (!parsed.save) {
        err << "velmora save: the input is not a save record: " << parsed.error << "\n";
        return 1;
    }
    // Nothing the game would refuse, or could never hold, is written.
    if (const std::string beyond = CheckSaveLimits(*parsed.save); !beyond.empty()) {
        err << "velmora save: not written: " << beyond << "\n";
        return 1;
    }
    SaveStore store = SaveStore::ForFile(path);
    if (const SaveStore::WriteResult w = store.Write(*parsed.save); !w.ok) {
        err << "velmora save: " << w.error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int RunSaveTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err) {
    if (args.size() == 2 && args[0] == "show") return Show(args[1], out, err);
    if (args.size() == 2 && args[0] == "write") return Write(args[1], in, err);
    err << kUsage;
    return 2;
}

}  // namespace velmora
