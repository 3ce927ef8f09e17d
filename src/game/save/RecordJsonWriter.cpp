#include "game/save/RecordJsonWriter.h"

#include <charconv>
#include <cstdlib>

#include "game/save/DateTimeData.h"

namespace sakanova {

void RecordJsonWriter::operator()(const char* name, float v) {
    // Written with the float's own shortest digits (0.1, not 0.100000001490116) so the text
    // reads back to the same float and stays short.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf - 1, v);
    *r.ptr = '\0';
    Put(name, std::strtod(buf, nullptr));
}

void RecordJsonWriter::operator()(const char* name, const DateTimeData& v) {
    Put(name, v.ToJson());
}

}  // namespace sakanova
