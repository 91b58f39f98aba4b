#include <QtGlobal>

#include "viewer/forms.h"

// Outside any namespace, as the resource initialisers must be referenced.
static void initBuiltInResources()
{
    Q_INIT_RESOURCE(assets);
    Q_INIT_RESOURCE(fonts);
}

void quelmo::initResources()
{
    initBuiltInResources();
}
