/*
 * Small per-frame effects: a bar that advances by a fixed step, and a rotation and a hiding delay
 * that add up frame time.
 */
#include "shell/effects/loading_indicators.h"

#include "engine/world.h"

namespace doors {

void BarFiller::onUpdate() {
    constexpr float kStep = 0.003f;
    constexpr float kNearlyFull = 0.95f;
    const float amount = image_->fillAmount() + kStep;
    // From empty, the bar jumps to full after about 317 steps of 0.003, however long the frames
    // last.
    image_->setFillAmount(amount >= kNearlyFull ? 1 : amount);
}

void Spinner::onUpdate() {
    constexpr float kDegreesPerSecond = 80;
    rotateAngle_ += world().schedule().frameTime() * kDegreesPerSecond;
    object().setRotation(rotateAngle_);
}

void LoadingLabelTimer::onStart() {
    loadingImg_ = world().findObject("NowLoading");
}

void LoadingLabelTimer::onUpdate() {
    time_ += world().schedule().frameTime();
    if (time_ > secondsShown_ && loadingImg_) loadingImg_->setActive(false);
}

}  // namespace doors
