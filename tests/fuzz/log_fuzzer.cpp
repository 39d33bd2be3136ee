// Long sequences of Draw and Reset, with positions in and out of range and every direction code:
// the log stays within its capacity and every overlay matches what is recorded.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <variant>

#include "locator/observation_log.h"
#include "tests/fuzz/check.h"

namespace {

using orvel::fuzz::check;

// Each action takes five bytes: an opcode and two 16-bit coordinates.
struct Action {
    uint8_t op;
    int16_t x;
    int16_t y;
};

Action read_action(const uint8_t* data) {
    Action action{data[0], 0, 0};
    std::memcpy(&action.x, data + 1, sizeof action.x);
    std::memcpy(&action.y, data + 3, sizeof action.y);
    // Mostly positions on the map, as the boxes give them; sometimes any 16-bit value.
    if ((action.op & 0x80) == 0) {
        action.x = static_cast<int16_t>(static_cast<uint16_t>(action.x) % 256);
        action.y = static_cast<int16_t>(static_cast<uint16_t>(action.y) % 256);
    }
    return action;
}

// Brings the log to its capacity with new positions, so short inputs reach a full log too.
void fill_up(orvel::ObservationLog& log) {
    for (int i = 0; log.count() < orvel::ObservationLog::kCapacity; ++i) {
        log.record_draw(static_cast<int16_t>(i % 256), static_cast<int16_t>(i / 256),
                        orvel::Direction::SE);
    }
}

void check_overlay(const orvel::ObservationLog& log, const orvel::DrawResult& result) {
    const size_t circles = static_cast<size_t>(log.count());
    check(result.overlay.size() == circles + 4, "the overlay and the log agree");
    for (size_t i = 0; i < result.overlay.size(); ++i) {
        check(std::holds_alternative<orvel::Circle>(result.overlay[i]) == (i < circles),
              "the overlay and the log agree");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    orvel::ObservationLog log;
    for (size_t offset = 0; offset + 5 <= size; offset += 5) {
        const Action action = read_action(data + offset);
        if ((action.op & 0x7f) == 0x7f) {
            log.reset_log();
            check(log.count() == 0 && log.region() == orvel::ObservationLog::kStartRegion,
                  "Reset empties the log");
            continue;
        }
        if ((action.op & 0x7f) == 0x7e) {
            fill_up(log);
            continue;
        }
        const int16_t before = log.count();
        const auto dir = static_cast<orvel::Direction>(action.op % 5);
        const orvel::DrawResult result = log.record_draw(action.x, action.y, dir);
        check(log.count() >= 0 && log.count() <= orvel::ObservationLog::kCapacity,
              "the overlay and the log agree");
        switch (result.outcome) {
            case orvel::DrawOutcome::Recorded:
                check(log.count() == before + 1, "the overlay and the log agree");
                check(log.position(log.count()) == (orvel::GamePosition{action.x, action.y}),
                      "the overlay and the log agree");
                break;
            case orvel::DrawOutcome::SameAsLast:
                check(log.count() == before, "the overlay and the log agree");
                check(log.position(before) == (orvel::GamePosition{action.x, action.y}),
                      "the overlay and the log agree");
                break;
            case orvel::DrawOutcome::LogFull:
                check(before == orvel::ObservationLog::kCapacity && log.count() == before,
                      "the overlay and the log agree");
                break;
        }
        check_overlay(log, result);
    }
    return 0;
}
