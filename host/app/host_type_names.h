// The names the program shows for object types the host itself provides.
#pragma once

#include "host/instance.h"
#include "host/metaball.h"
#include "host/objects.h"
#include "host/view.h"
#include "named_ids.h"

namespace vxhost {

inline constexpr NamedId kHostTypeNames[] = {
    {"Null", host::HOST_NULL_OBJECT},         {"Polygon", host::HOST_POLYGON_OBJECT},
    {"Spline", host::HOST_SPLINE_OBJECT},     {"Camera", host::HOST_CAMERA_OBJECT},
    {"Metaball", host::HOST_METABALL_OBJECT}, {"Instance", host::HOST_INSTANCE_OBJECT},
};

}  // namespace vxhost
