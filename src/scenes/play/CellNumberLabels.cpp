// The cells' number texts, kept for the round and moved between cell layers.
#include "scenes/play/CellNumberLabels.h"

#include <string>

fw::Label* CellNumberLabels::label(int cellIndex, int number) {
    static const fw::Color4B kNumberColour(67, 44, 10, 240);
    const std::string text = std::to_string(number);
    // A reference to the stored slot, so the assignment below replaces the kept label. cellIndex
    // runs across the cards: card * kCellsPerCard + position.
    fw::RefPtr<fw::Label>& label = _labels[cellIndex];
    if (label && label->getString() == text) return label.get();
    label = fw::Label::createWithTTF("", "fonts/msyhbd.ttf", 54);
    label->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
    label->setTextColor(kNumberColour);
    label->setString(text);
    return label.get();
}

void CellNumberLabels::detach(int card) {
    for (int position = 0; position < GameDataManager::kCellsPerCard; ++position) {
        fw::Label* label = _labels[card * GameDataManager::kCellsPerCard + position].get();
        // Only the parent lets go. The label stays in _labels, so it survives and can be added to
        // another layer.
        if (label && label->getParent()) label->removeFromParent();
    }
}
