// The logging library's own code, compiled into the game from its headers. Loaded as a shared
// library it cost the loader two more libraries to map and about 1,600 symbols to bind at every
// start, and its whole half megabyte of code to page in; built here, only the parts the game logs
// with are linked. The engine's other files include it in its compiled-library form
// (SPDLOG_COMPILED_LIB), so they see declarations only and this file holds the definitions.
#ifndef SPDLOG_COMPILED_LIB
#error "the logging library is built as a compiled library (SPDLOG_COMPILED_LIB)"
#endif

#include <mutex>

#include <spdlog/common-inl.h>
#include <spdlog/details/backtracer-inl.h>
#include <spdlog/details/log_msg-inl.h>
#include <spdlog/details/log_msg_buffer-inl.h>
#include <spdlog/details/null_mutex.h>
#include <spdlog/details/os-inl.h>
#include <spdlog/details/periodic_worker-inl.h>
#include <spdlog/details/registry-inl.h>
#include <spdlog/logger-inl.h>
#include <spdlog/pattern_formatter-inl.h>
#include <spdlog/sinks/ansicolor_sink-inl.h>
#include <spdlog/sinks/base_sink-inl.h>
#include <spdlog/sinks/sink-inl.h>
#include <spdlog/spdlog-inl.h>

// The sinks the game uses: the default logger's coloured console, and a locked base for the
// tests' capture.
template class spdlog::sinks::base_sink<std::mutex>;
template class spdlog::sinks::base_sink<spdlog::details::null_mutex>;
template class spdlog::sinks::ansicolor_sink<spdlog::details::console_mutex>;
template class spdlog::sinks::ansicolor_stdout_sink<spdlog::details::console_mutex>;
template class spdlog::sinks::ansicolor_stderr_sink<spdlog::details::console_mutex>;
