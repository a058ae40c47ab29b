/*
 * Makes a working lock from one LockTable. The constructor declares the scene fields and binds the
 * methods, validate() compares the fields with the dials, taps run turn(), and the table's check
 * method runs check(). The last two share values_, which holds the current value of each dial.
 */
#include "puzzles/dial_lock.h"

#include <stdexcept>

#include "engine/widgets/picture.h"

namespace doors {
namespace {

void requireEntries(const std::string& field, std::size_t given, std::size_t needed) {
    if (given >= needed) return;
    throw std::invalid_argument(field + " needs " + std::to_string(needed) + " entries but has " +
                                std::to_string(given));
}

}  // namespace

// Keeps only a reference, so the table must outlive the component.
DialLock::DialLock(int room, const LockTable& table) : RuleComponent(room), table_(table) {
    objectFields(table.objects);
    if (!table.dials.empty()) declareDials();

    succeed_ = bind(table.success);
    if (!table.checkMethod.empty()) method(std::string(table.checkMethod), [this] { check(); });
    for (const int stage : table.stageMethods) stageMethod(stage);
    if (table.sequence) {
        publicHandlers({table.sequence->triggerHandler()});
        privateHandlers(table.sequence->stepHandlers());
    }
    publicHandlers(table.handlers);
    privateHandlers(table.delayed);
}

void DialLock::declareDials() {
    field("boxButton", dialObjects_);
    field("boxPicture", pictures_);
    for (std::size_t dial = 0; dial < table_.dials.size(); ++dial) {
        values_.push_back(table_.dials[dial].first);
        method(LockTable::tapMethod(static_cast<int>(dial) + 1), [this, dial] { turn(dial); });
    }
}

// turn() indexes both lists unchecked and relies on this. Surplus entries are accepted.
void DialLock::validate() const {
    if (table_.dials.empty()) return;
    requireEntries("boxButton", dialObjects_.size(), table_.dials.size());
    // Values are the indices, so a highest value of 9 needs 10 pictures.
    requireEntries("boxPicture", pictures_.size(), std::ranges::max(table_.dials, {}, &Band::last).last + 1);
    for (const Ref<SceneObject>& dial : dialObjects_) {
        if (!dial->find<Picture>())
            throw std::invalid_argument("the dial '" + dial->name() + "' has no Picture");
    }
}

void DialLock::turn(std::size_t dial) {
    playSound(table_.tapSound);
    const Band band = table_.dials[dial];
    int& value = values_[dial];
    // In the band {0, 9}, 8 becomes 9 and 9 becomes 0.
    value = value == band.last ? band.first : value + 1;
    Ref(dialObjects_[dial]->find<Picture>())->setSprite(pictures_[value]);
}

// The right code still counts as wrong while the guard fails. Without dials both lists are empty
// and equal, so the guard alone decides.
void DialLock::check() {
    if (values_ == table_.combination && holds(table_.guard)) {
        succeed_();
    } else {
        playSound(table_.wrongCodeSound);
    }
}

}  // namespace doors
