// The width of a text.
#include "platform/db/text_metrics.h"

namespace db {
double textWidth(std::string_view text, double height, double widthFactor) {
    return static_cast<double>(text.size()) * 0.6 * height * widthFactor;
}
}  // namespace db
