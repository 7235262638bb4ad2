#pragma once

namespace korvani {

/// A provider of ads. It ignores the types that it does not have.
class AdsBase {
public:
    enum class Type { Banner, Interstitial, Video };

    virtual ~AdsBase() = default;
    virtual bool isAvaliable(Type type) const = 0;
    virtual void show(Type type) = 0;
    virtual void hide(Type type) = 0;
};

}  // namespace korvani
