#include "mainwindow/pointer_pictures.h"

#include <QCursor>
#include <QWidget>
#include <initializer_list>
#include <optional>

#include "controls/cls_form_manipulation.h"
#include "spincontrol/ctl_tolv_spin.h"

namespace mainwindow {

namespace {

bool AllLoaded(std::initializer_list<const QPixmap*> pictures) {
    for (const QPixmap* picture : pictures) {
        if (picture->isNull()) {
            return false;
        }
    }
    return true;
}

// The spin controls that take the up and down pointers spn_CD holds.
constexpr const char* kSpinsLikeCD[] = {
    "spn_area",     "spn_weight",      "spn_transmission_efficiency",
    "spn_gradient", "spn_tmp",         "spn_baro",
    "spn_humid",    "spn_air_density",
};

// The controls that show the hand besides buttons, options, check boxes and spin controls.
constexpr const char* kHandControls[] = {"picWindVectors", "lblPedalSpeedTitle", "lblRPMPedals"};

void SetupSpin(spincontrol::ctlTolv_spin& spin, const CustomPointers& pointers) {
    spin.setMousePointer(spincontrol::ctlTolv_spin::kCustomPointer);
    spin.SetupMouseIcons(pointers.normal, pointers.up, pointers.down);
}

// The hand with the arrows a spin control holds, when there is a hand to hand on. Arrows
// that did not load stay null: a spin control shows the standard pointer for them, and
// the buttons and options still get the hand.
std::optional<CustomPointers> HeldPointers(const spincontrol::ctlTolv_spin* spin,
                                           const QPixmap& hand) {
    if (spin == nullptr || hand.isNull()) {
        return std::nullopt;
    }
    return CustomPointers{hand, spin->MouseIconUP(), spin->MouseIconDOWN()};
}

}  // namespace

QStringList PointerPictures::SetPointers(QWidget& window, const QString& resourcesFolder,
                                         controls::clsFormManipulation& forms) {
    QStringList warnings;
    auto load = [&](const char* fileName) {
        LoadedPicture loaded = LoadPointerPicture(resourcesFolder, QLatin1String(fileName));
        if (!loaded.warning.isEmpty()) {
            warnings.append(loaded.warning);
        }
        return loaded.picture;
    };
    auto spin = [&window](const char* name) {
        return window.findChild<spincontrol::ctlTolv_spin*>(QLatin1String(name));
    };

    hand_ = load(kHandPointerFile);

    down2_ = load(kSpinDown2PointerFile);
    up2_ = load(kSpinUp2PointerFile);
    spincontrol::ctlTolv_spin* chainring = spin("spn_chainring");
    if (chainring != nullptr && AllLoaded({&hand_, &up2_, &down2_})) {
        SetupSpin(*chainring, {hand_, up2_, down2_});
    }

    if (const std::optional<CustomPointers> held = HeldPointers(chainring, hand_)) {
        forms.SetDefaultCustomCursors(window, held->normal, held->up, held->down);
    }

    if (!hand_.isNull()) {
        const QCursor hand(hand_);
        for (const char* name : kHandControls) {
            if (auto* control = window.findChild<QWidget*>(QLatin1String(name))) {
                control->setCursor(hand);
            }
        }
    }

    finger_ = load(kFingerPointerFile);
    if (auto* exit = window.findChild<QWidget*>(QStringLiteral("cmd_exit"));
        exit != nullptr && !finger_.isNull()) {
        exit->setCursor(QCursor(finger_));
    }

    down_ = load(kSpinDownPointerFile);
    up_ = load(kSpinUpPointerFile);
    spincontrol::ctlTolv_spin* cd = spin("spn_CD");
    if (cd != nullptr && AllLoaded({&hand_, &up_, &down_})) {
        SetupSpin(*cd, {hand_, up_, down_});
    }

    if (const std::optional<CustomPointers> held = HeldPointers(cd, hand_)) {
        for (const char* name : kSpinsLikeCD) {
            if (spincontrol::ctlTolv_spin* other = spin(name)) {
                SetupSpin(*other, *held);
            }
        }
    }
    return warnings;
}

}  // namespace mainwindow
