/*
 * Writes and reads faa.flt's single record of flight plan texts, turning the boxes' line feeds
 * into CR LF and back.
 */
#include "planningforms/FlightPlanRecord.h"

namespace trelkin::flightplan {

std::string flightPlanLine(const FlightPlanTexts& texts) {
    RecordWriter writer;
    for (const std::string& text : texts) {
        std::string written;
        for (char c : text) {
            // Both "a\nb" and "a\r\nb" are written as "a\r\nb".
            if (c == '\r') continue;
            if (c == '\n') written += '\r';
            written += c;
        }
        writer.text(written);
    }
    return writer.line();
}

FlightPlanTexts readFlightPlan(std::string content) {
    ItemReader reader(std::move(content));
    FlightPlanTexts texts;
    for (std::string& text : texts) {
        const std::string raw = reader.readText();
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '\r') {
                text += '\n';
                // A CR LF pair and a lone CR each come back as one line feed.
                if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
            } else {
                text += raw[i];
            }
        }
    }
    return texts;
}

} // namespace trelkin::flightplan
