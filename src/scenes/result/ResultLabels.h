// Text helpers of the result screen: reading and writing the text of a layout's text node
// (a ui text or a plain label) and counting a number shown in one from its value to another.
#pragma once

#include <functional>
#include <string>

namespace fw {
class Node;
}

class ResultLabels {
public:
    using Format = std::function<std::string(int)>;

    // The node's text; empty for a node that shows none.
    static std::string text(const fw::Node* node);
    static void setText(fw::Node* node, const std::string& text);
    // "1,234" style, the counters' format.
    static std::string grouped(int value);
    // Counts what the node shows (read back from its text) to `to` in `seconds`.
    static void countTo(fw::Node* node, int to, float seconds);
    // Counts from `from` to `to` in `seconds`, showing each whole step in `format`.
    static void count(fw::Node* node, double from, double to, float seconds,
                      const Format& format = grouped);
    // Dips the node by 5 points, counts, and lifts it back: the award labels' tally.
    static void dipAndCount(fw::Node* node, double from, double to, float seconds);
};
