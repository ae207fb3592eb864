#include "content/Content.h"
