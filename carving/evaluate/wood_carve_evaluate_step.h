#pragma once
// The carving level's last step. A carved piece is always a perfect one: it scores 100 and pays
// the level's whole reward, whatever the machine cut.
#include "carving/evaluate/piece_show_step.h"

namespace ws {

class WoodCarveEvaluateStep : public PieceShowStep {
protected:
    const char* mode() const override { return "woodcarve"; }
    float CalculateAccuracy() override { return 100; }
};

}  // namespace ws
