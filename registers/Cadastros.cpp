#include "Cadastros.h"
