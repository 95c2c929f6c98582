/*
 * Game-device frame: the fixed 112-byte record that client and Corvantis host exchange for
 * every non-gamepad game device (wheels, pedals, sticks, button boxes).
 *
 * This is a wire format. Every multi-byte field is little-endian whatever the machine, and is
 * read and written byte by byte through the helpers below, never through casts. Shared by the
 * protocol core (C) and the client's game-device forwarder (C++).
 */
#ifndef KVT_GD_FRAME_H
#define KVT_GD_FRAME_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Size of every frame, in bytes. */
#define KVT_GD_FRAME_SIZE 112
/* The only frame version in use. */
#define KVT_GD_VERSION 1
/* Highest device slot a client uses. */
#define KVT_GD_MAX_SLOT 7
/* Payload starts after the 12-byte common header. */
#define KVT_GD_PAYLOAD_OFFSET 12
#define KVT_GD_PAYLOAD_SIZE 100

/* Common header offsets. */
#define KVT_GD_OFF_VERSION 0
#define KVT_GD_OFF_KIND 1
#define KVT_GD_OFF_SLOT 2
#define KVT_GD_OFF_STATUS 3
#define KVT_GD_OFF_GENERATION 4 /* uint32, never 0 */
#define KVT_GD_OFF_REQUEST 8    /* uint32, request or sequence number by kind */

/* Arrival payload (device description) offsets. */
#define KVT_GD_ARRIVE_OFF_AXES 12          /* uint8, 0..16 */
#define KVT_GD_ARRIVE_OFF_BUTTONS 13       /* uint8, 0..128 */
#define KVT_GD_ARRIVE_OFF_HATS 14          /* uint8, 0..4 */
#define KVT_GD_ARRIVE_OFF_DEVICE_TYPE 15   /* uint8, KVT_GD_DEVICE_* */
#define KVT_GD_ARRIVE_OFF_VENDOR 16        /* uint16 */
#define KVT_GD_ARRIVE_OFF_PRODUCT 18       /* uint16 */
#define KVT_GD_ARRIVE_OFF_EFFECTS 20       /* uint32, bit n = kvt_gd_effect n playable */
#define KVT_GD_ARRIVE_OFF_WAVEFORMS 24     /* uint32, bit n = waveform n */
#define KVT_GD_ARRIVE_OFF_EFFECT_SLOTS 28  /* uint16, at most 16 */
#define KVT_GD_ARRIVE_OFF_FF_AXES 30       /* uint8, 1 or 2 */
#define KVT_GD_ARRIVE_OFF_FF_FLAGS 31      /* uint8, KVT_GD_FF_FLAG_* */
#define KVT_GD_ARRIVE_OFF_NAME 32          /* 39 bytes UTF-8, zero padded, no terminator at 39 */
#define KVT_GD_ARRIVE_NAME_SIZE 39
#define KVT_GD_ARRIVE_OFF_SLIDER_PEDALS 71 /* uint8, 1 = first two sliders are brake/accelerator */
#define KVT_GD_ARRIVE_OFF_AXIS_VALUES 72   /* 16 x int16, values at arrival */

#define KVT_GD_DEVICE_WHEEL 1
#define KVT_GD_DEVICE_OTHER 2
#define KVT_GD_FF_FLAG_AUTOCENTER 0x01
#define KVT_GD_FF_FLAG_GAIN 0x02

/* Limits of one device. */
#define KVT_GD_MAX_AXES 16
#define KVT_GD_MAX_BUTTONS 128
#define KVT_GD_MAX_HATS 4
#define KVT_GD_MAX_EFFECTS 16

/* State payload offsets. */
#define KVT_GD_STATE_OFF_AXES 12    /* 16 x int16 */
#define KVT_GD_STATE_OFF_BUTTONS 44 /* 16 bytes, bit (n % 8) of byte 44 + n / 8 is button n */
#define KVT_GD_STATE_OFF_HATS 60    /* 4 x uint8, KVT_GD_HAT_* bit sets */

#define KVT_GD_HAT_CENTERED 0
#define KVT_GD_HAT_UP 1
#define KVT_GD_HAT_RIGHT 2
#define KVT_GD_HAT_DOWN 4
#define KVT_GD_HAT_LEFT 8

/* Host command payload offsets. */
#define KVT_GD_REPLY_OFF_CREATED 12      /* uint8 = 1 in the host's reply to an arrival */
#define KVT_GD_CMD_OFF_EFFECT_ID 12      /* uint16, erase, play and upload */
#define KVT_GD_PLAY_OFF_ITERATIONS 16    /* uint32, 0 stops the effect */
#define KVT_GD_GAIN_OFF_VALUE 12         /* uint16, 65535 = 100 % */
#define KVT_GD_AUTOCENTER_OFF_VALUE 12   /* uint16, 65535 = 100 % */

/* Upload payload (effect definition) offsets. */
#define KVT_GD_UPLOAD_OFF_EFFECT_ID 12     /* uint16, 0..15 */
#define KVT_GD_UPLOAD_OFF_TYPE 14          /* uint8, kvt_gd_effect */
#define KVT_GD_UPLOAD_OFF_AXES 15          /* uint8, 1 or 2 */
#define KVT_GD_UPLOAD_OFF_DIRECTION 16     /* uint16, full turn = 65536 */
#define KVT_GD_UPLOAD_OFF_LENGTH 18        /* uint16 ms, 0 = infinite */
#define KVT_GD_UPLOAD_OFF_DELAY 20         /* uint16 ms */
#define KVT_GD_UPLOAD_OFF_INTERVAL 22      /* uint16 ms */
#define KVT_GD_UPLOAD_OFF_TRIGGER 24       /* uint16, must be 0 */
#define KVT_GD_UPLOAD_OFF_ATTACK_LENGTH 26 /* uint16 ms */
#define KVT_GD_UPLOAD_OFF_ATTACK_LEVEL 28  /* uint16, 0..0x7FFF */
#define KVT_GD_UPLOAD_OFF_FADE_LENGTH 30   /* uint16 ms */
#define KVT_GD_UPLOAD_OFF_FADE_LEVEL 32    /* uint16, 0..0x7FFF */
#define KVT_GD_UPLOAD_OFF_LEVEL 34         /* int16, constant level; ramp start */
#define KVT_GD_UPLOAD_OFF_RAMP_END 36      /* int16 */
#define KVT_GD_UPLOAD_OFF_WAVEFORM 38      /* uint8, KVT_GD_WAVE_* */
#define KVT_GD_UPLOAD_OFF_PERIOD 40        /* uint16 ms, not 0 */
#define KVT_GD_UPLOAD_OFF_MAGNITUDE 42     /* int16 */
#define KVT_GD_UPLOAD_OFF_OFFSET 44        /* int16 */
#define KVT_GD_UPLOAD_OFF_PHASE 46         /* uint16, full cycle = 65536 */
#define KVT_GD_UPLOAD_OFF_CONDITION0 48    /* 12 bytes, axis 0 */
#define KVT_GD_UPLOAD_OFF_CONDITION1 60    /* 12 bytes, axis 1 */
#define KVT_GD_ENVELOPE_LEVEL_MAX 0x7FFF

/* Offsets inside one 12-byte condition block. */
#define KVT_GD_COND_OFF_RIGHT_SAT 0    /* uint16 */
#define KVT_GD_COND_OFF_LEFT_SAT 2     /* uint16 */
#define KVT_GD_COND_OFF_RIGHT_COEFF 4  /* int16 */
#define KVT_GD_COND_OFF_LEFT_COEFF 6   /* int16 */
#define KVT_GD_COND_OFF_DEADBAND 8     /* uint16 */
#define KVT_GD_COND_OFF_CENTER 10      /* int16 */
#define KVT_GD_CONDITION_SIZE 12

/* Periodic waveforms (upload byte 38; bit numbers of the arrival's waveform mask). */
#define KVT_GD_WAVE_SINE 1
#define KVT_GD_WAVE_TRIANGLE 2
#define KVT_GD_WAVE_SAW_UP 3
#define KVT_GD_WAVE_SAW_DOWN 4

typedef enum kvt_gd_kind {
    KVT_GD_ARRIVE = 1,     /* client -> host: device description */
    KVT_GD_STATE = 2,      /* client -> host: input state */
    KVT_GD_REMOVE = 3,     /* client -> host: device gone */
    KVT_GD_REPLY = 4,      /* both ways: result of an arrival or a command */
    KVT_GD_UPLOAD = 5,     /* host -> client: define an effect */
    KVT_GD_ERASE = 6,      /* host -> client: delete an effect */
    KVT_GD_PLAY = 7,       /* host -> client: play or stop an effect */
    KVT_GD_GAIN = 8,       /* host -> client: overall gain */
    KVT_GD_AUTOCENTER = 9, /* host -> client: autocentre strength */
    KVT_GD_PING = 10,      /* client -> host: liveness probe */
    KVT_GD_PONG = 11,      /* host -> client: answer to a ping */
    KVT_GD_STOP = 12       /* host -> client: the host gave the device up */
} kvt_gd_kind;

#define KVT_GD_KIND_MIN KVT_GD_ARRIVE
#define KVT_GD_KIND_MAX KVT_GD_STOP

typedef enum kvt_gd_status {
    KVT_GD_OK = 0,
    KVT_GD_INVALID = 1,
    KVT_GD_UNSUPPORTED = 2,
    KVT_GD_IO = 3,
    KVT_GD_TIMEOUT = 4
} kvt_gd_status;

#define KVT_GD_STATUS_MAX KVT_GD_TIMEOUT

typedef enum kvt_gd_effect {
    KVT_GD_CONSTANT = 1,
    KVT_GD_RAMP = 2,
    KVT_GD_PERIODIC = 3,
    KVT_GD_SPRING = 4,
    KVT_GD_DAMPER = 5,
    KVT_GD_INERTIA = 6,
    KVT_GD_FRICTION = 7
} kvt_gd_effect;

/* One frame; only ever handled as bytes. */
typedef struct kvt_gd_frame {
    uint8_t bytes[KVT_GD_FRAME_SIZE];
} kvt_gd_frame;

static inline uint16_t kvt_gd_u16(const uint8_t* p)
{
    return (uint16_t)(p[0] | (p[1] << 8));
}

static inline int16_t kvt_gd_i16(const uint8_t* p)
{
    return (int16_t)kvt_gd_u16(p);
}

static inline uint32_t kvt_gd_u32(const uint8_t* p)
{
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

static inline void kvt_gd_put16(uint8_t* p, uint16_t v)
{
    p[0] = (uint8_t)(v & 0xFF);
    p[1] = (uint8_t)(v >> 8);
}

static inline void kvt_gd_put32(uint8_t* p, uint32_t v)
{
    p[0] = (uint8_t)(v & 0xFF);
    p[1] = (uint8_t)((v >> 8) & 0xFF);
    p[2] = (uint8_t)((v >> 16) & 0xFF);
    p[3] = (uint8_t)(v >> 24);
}

static inline uint8_t* kvt_gd_data(kvt_gd_frame* frame)
{
    return frame->bytes;
}

static inline const uint8_t* kvt_gd_cdata(const kvt_gd_frame* frame)
{
    return frame->bytes;
}

/* An all-zero frame with version 1, the given header fields and status 0. */
static inline kvt_gd_frame kvt_gd_make(kvt_gd_kind kind, uint8_t slot, uint32_t generation, uint32_t request)
{
    kvt_gd_frame frame;
    memset(&frame, 0, sizeof(frame));
    frame.bytes[KVT_GD_OFF_VERSION] = KVT_GD_VERSION;
    frame.bytes[KVT_GD_OFF_KIND] = (uint8_t)kind;
    frame.bytes[KVT_GD_OFF_SLOT] = slot;
    frame.bytes[KVT_GD_OFF_STATUS] = KVT_GD_OK;
    kvt_gd_put32(&frame.bytes[KVT_GD_OFF_GENERATION], generation);
    kvt_gd_put32(&frame.bytes[KVT_GD_OFF_REQUEST], request);
    return frame;
}

/* Header check that both sides apply before acting on a frame. */
static inline bool kvt_gd_valid(const uint8_t* data, size_t size)
{
    if (data == NULL || size != KVT_GD_FRAME_SIZE) {
        return false;
    }
    return data[KVT_GD_OFF_VERSION] == KVT_GD_VERSION &&
           data[KVT_GD_OFF_KIND] >= KVT_GD_KIND_MIN && data[KVT_GD_OFF_KIND] <= KVT_GD_KIND_MAX &&
           data[KVT_GD_OFF_SLOT] <= KVT_GD_MAX_SLOT &&
           data[KVT_GD_OFF_STATUS] <= KVT_GD_STATUS_MAX &&
           kvt_gd_u32(&data[KVT_GD_OFF_GENERATION]) != 0;
}

#ifdef __cplusplus
}
#endif

#endif /* KVT_GD_FRAME_H */
