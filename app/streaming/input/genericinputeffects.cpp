// Translation of the host's effect uploads into SDL haptic effects.

#include "streaming/input/genericinput_p.h"

namespace GenericInput {

// Clears the effect first and finishes its checks before writing a field, so a false return leaves
// it zeroed. SDL_HapticEffect is a union: just the member that belongs to the type is filled.
bool translateEffect(const kvt_gd_frame& frame, SDL_HapticEffect* effect)
{
    SDL_zerop(effect);
    const uint8_t* d = kvt_gd_cdata(&frame);
    if (!kvt_gd_valid(d, KVT_GD_FRAME_SIZE) || d[KVT_GD_OFF_KIND] != KVT_GD_UPLOAD) {
        return false;
    }
    const uint8_t type = d[KVT_GD_UPLOAD_OFF_TYPE];
    const uint8_t axes = d[KVT_GD_UPLOAD_OFF_AXES];
    if (type < KVT_GD_CONSTANT || type > KVT_GD_FRICTION || (axes != 1 && axes != 2) ||
        kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_EFFECT_ID) >= KVT_GD_MAX_EFFECTS || kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_TRIGGER) != 0) {
        return false;
    }
    const uint8_t wave = d[KVT_GD_UPLOAD_OFF_WAVEFORM];
    // The waveform indexes k_WaveTypes further down, so its range is checked here, and a period of
    // 0 would give a wave no cycle. For other types these two fields are not looked at.
    if (type == KVT_GD_PERIODIC && (wave < KVT_GD_WAVE_SINE || wave > KVT_GD_WAVE_SAW_DOWN || kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_PERIOD) == 0)) {
        return false;
    }

    // One axis: a steering force, projected onto the wheel's axis. Two: a polar direction.
    const uint16_t direction = kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_DIRECTION);
    SDL_HapticDirection dir;
    SDL_zero(dir);
    double c = 1.0;
    if (axes == 1) {
        dir.type = SDL_HAPTIC_STEERING_AXIS;
        // The direction divides a full circle into 65536 steps, and the sine is the share of the
        // force that acts along the wheel: 16384 gives 1, 49152 gives -1, and 0 gives no force.
        c = std::sin(double(direction) * 2.0 * M_PI / 65536.0);
    }
    else {
        dir.type = SDL_HAPTIC_POLAR;
        // Converts to SDL's hundredths of a degree: 16384 * 36000 / 65536 = 9000, or 90 degrees.
        // The product fits 32 bits only unsigned, as 65535 * 36000 is above INT32_MAX.
        dir.dir[0] = Sint32(uint32_t(direction) * 36000u / 65536u);
    }
    // With two axes values pass unchanged, because the polar direction already carries the angle.
    auto level = [&](int16_t v) { return axes == 1 ? clampForce(double(v) * c) : v; };
    // Envelope levels are unsigned, so they take the size of c while the effect's own level
    // carries the sign. With c = -0.5 a level of 1000 becomes -500 and an attack level of 1000
    // becomes 500.
    auto envelopeLevel = [&](uint16_t v) { return uint16_t(std::lround(double(std::min<uint16_t>(v, k_MaxForce)) * std::fabs(c))); };

    const uint16_t lengthMs = kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_LENGTH);
    // Every kind of effect has these; all but the conditions have an envelope as well.
    auto common = [&](auto& e, uint16_t type) {
        e.type = type;
        e.direction = dir;
        // A length of 0 in the frame stands for an effect without an end.
        e.length = lengthMs == 0 ? SDL_HAPTIC_INFINITY : lengthMs;
        e.delay = kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_DELAY);
        e.interval = kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_INTERVAL);
    };
    auto envelope = [&](auto& e) {
        e.attack_length = kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_ATTACK_LENGTH);
        e.attack_level = envelopeLevel(kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_ATTACK_LEVEL));
        e.fade_length = kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_FADE_LENGTH);
        e.fade_level = envelopeLevel(kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_FADE_LEVEL));
    };

    switch (type) {
    case KVT_GD_CONSTANT:
        common(effect->constant, SDL_HAPTIC_CONSTANT);
        envelope(effect->constant);
        effect->constant.level = level(kvt_gd_i16(d + KVT_GD_UPLOAD_OFF_LEVEL));
        break;
    case KVT_GD_RAMP:
        common(effect->ramp, SDL_HAPTIC_RAMP);
        envelope(effect->ramp);
        effect->ramp.start = level(kvt_gd_i16(d + KVT_GD_UPLOAD_OFF_LEVEL));
        effect->ramp.end = level(kvt_gd_i16(d + KVT_GD_UPLOAD_OFF_RAMP_END));
        break;
    case KVT_GD_PERIODIC: {
        SDL_HapticPeriodic& e = effect->periodic;
        const int16_t m = level(kvt_gd_i16(d + KVT_GD_UPLOAD_OFF_MAGNITUDE));
        uint16_t waveType = k_WaveTypes[wave];
        Uint16 phase = Uint16(uint32_t(kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_PHASE)) * 36000u / 65536u);
        // SDL takes no negative magnitude: a sawtooth flips its slope, the others half a cycle.
        if (m < 0) {
            if (waveType == SDL_HAPTIC_SAWTOOTHUP) {
                waveType = SDL_HAPTIC_SAWTOOTHDOWN;
            }
            else if (waveType == SDL_HAPTIC_SAWTOOTHDOWN) {
                waveType = SDL_HAPTIC_SAWTOOTHUP;
            }
            else {
                // Half a cycle is 18000: a phase of 27000 becomes 45000 % 36000 = 9000.
                phase = Uint16((phase + 18000u) % 36000u);
            }
        }
        common(e, waveType);
        envelope(e);
        e.period = kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_PERIOD);
        // -32768 has no positive counterpart in int16_t, and with two axes level() lets it
        // through, so it is mapped to the greatest force.
        e.magnitude = m == INT16_MIN ? k_MaxForce : int16_t(std::abs(m));
        e.offset = level(kvt_gd_i16(d + KVT_GD_UPLOAD_OFF_OFFSET));
        e.phase = phase;
        break;
    }
    default: {
        SDL_HapticCondition& e = effect->condition;
        common(e, k_EffectTypes[type]);
        // The frame holds one block of KVT_GD_CONDITION_SIZE bytes per axis. Coefficients are not
        // multiplied by c, since a condition answers the movement of its axis instead of pushing
        // in a direction. Axes beyond the count stay zero.
        for (int axis = 0; axis < axes; axis++) {
            const uint8_t* p = d + KVT_GD_UPLOAD_OFF_CONDITION0 + axis * KVT_GD_CONDITION_SIZE;
            e.right_sat[axis] = kvt_gd_u16(p + KVT_GD_COND_OFF_RIGHT_SAT);
            e.left_sat[axis] = kvt_gd_u16(p + KVT_GD_COND_OFF_LEFT_SAT);
            e.right_coeff[axis] = kvt_gd_i16(p + KVT_GD_COND_OFF_RIGHT_COEFF);
            e.left_coeff[axis] = kvt_gd_i16(p + KVT_GD_COND_OFF_LEFT_COEFF);
            e.deadband[axis] = kvt_gd_u16(p + KVT_GD_COND_OFF_DEADBAND);
            e.center[axis] = kvt_gd_i16(p + KVT_GD_COND_OFF_CENTER);
        }
        break;
    }
    }
    return true;
}

} // namespace GenericInput
