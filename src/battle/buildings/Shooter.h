#pragma once

#include "battle/AttackObject.h"
#include "battle/AttackSensor.h"
#include "catalog/BuildingRecord.h"
#include "engine/Scheduler.h"
#include "ui/SpineEditor.h"

namespace torvane::battle {

/// The shooting part of a castle or a tower. It fires at whoever came into range first, until its building falls.
class Shooter final : public Group {
public:
    /// `offset` is where it stands from the building's position; `bulletJson` is the building's own arrow.
    Shooter(Engine& engine, Role& building, const catalog::ShooterRecord& record, Vec2 offset, std::string bulletJson);

    ui::SkeletonObject& image;

    /// It shoots no more, not even the arrow that it is drawing.
    void standDown() { attacksensor_.remove(); }

private:
    void update();

    /// The arrow.
    void attackType2();
    void addPicture(AttackObject& arrow, Strike& strike) const;

    Role& building_;
    catalog::ShooterRecord info_;
    Vec2 offset_;
    std::string bulletJson_;
    Handle<AttackSensor> attacksensor_;
    AttackRoll roll_;
    Timer attacked_;
};

} // namespace torvane::battle
