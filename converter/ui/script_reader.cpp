#include "script_reader.h"

#include <ios>
#include <istream>
#include <streambuf>
#include <string>
#include <system_error>

namespace vex {

namespace {

// The system's words for a failed read: a file stream carries the error
// number in its exception's code.
std::string FailureReason(const std::exception& e)
{
    if (const auto* failure = dynamic_cast<const std::ios_base::failure*>(&e)) {
        if (failure->code() != std::io_errc::stream)
            return failure->code().message();
    }
    return e.what();
}

} // namespace

ScriptRead ReadScriptLine(std::istream& in, std::string& line)
{
    using Traits = std::istream::traits_type;
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr)
        return {};
    bool any = false;
    try {
        for (;;) {
            const Traits::int_type c = buffer->sbumpc();
            if (Traits::eq_int_type(c, Traits::eof())) {
                if (!any)
                    return {};
                break;
            }
            any = true;
            if (Traits::to_char_type(c) == '\n')
                break;
            // One byte beyond the limit is room for the CR of a CR LF end.
            if (line.size() > kScriptLineLimit) {
                line.clear();
                return {ScriptRead::Kind::TooLong, {}};
            }
            line += Traits::to_char_type(c);
        }
    } catch (const std::exception& e) {
        line.clear();
        return {ScriptRead::Kind::Failed, FailureReason(e)};
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.size() > kScriptLineLimit) {
        line.clear();
        return {ScriptRead::Kind::TooLong, {}};
    }
    return {ScriptRead::Kind::Line, {}};
}

} // namespace vex
