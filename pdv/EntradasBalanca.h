#pragma once

#include <cstdint>

// The entry points of the scale makers' libraries as this program calls them: plain C functions
// taking and returning plain values, the scale number (0) first. Booleans are ints (0 false); a
// window is its native handle. The stand-ins the tests build are checked against these types.
namespace pdv::entradas {

// Check-out scales of the model-family library.
using ConfiguraBalanca = int (*)(int balanca, std::uintptr_t janela);
using InicializaLeitura = int (*)(int balanca);
using ObtemInformacao = double (*)(int balanca, int informacao);
using FinalizaLeitura = int (*)(int balanca);
using EnviaPrecoCS = void (*)(); // bound, never called
using ObtemParametrosBalanca = int (*)(int balanca, int *modelo, int *segundo, int *terceiro);
using ObtemNomeBalanca = void (*)(int modelo, char *nome);
using ExibeMsgErro = void (*)(std::uintptr_t janela);

// The serial scale's library.
using AbrePorta = int (*)(int porta, int, int, int);
using PegaPeso = int (*)(int, char *peso, const char *pasta);
using FechaPorta = void (*)();

// The text buffers handed to ObtemNomeBalanca and PegaPeso, zeroed; what the library writes is
// read up to its first NUL within them.
inline constexpr int kTamanhoTexto = 256;

} // namespace pdv::entradas
