// A scale maker's library as the tests set it up. Its answers are set by falsaDefine and every
// call it receives is written down, in order, for falsaChamadas; falsaLimpa starts over. Built
// three times: the model-family library (FALSA_PCSCALE), the serial scale's (FALSA_TOLEDO), and
// without either, a library that has only InicializaLeitura and AbrePorta.
#include "pdv/EntradasBalanca.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <type_traits>

namespace {

std::map<std::string, std::string> &respostas()
{
    static std::map<std::string, std::string> r;
    return r;
}

std::string &chamadas()
{
    static std::string c;
    return c;
}

void anota(const std::string &chamada)
{
    if (!chamadas().empty())
        chamadas() += ';';
    chamadas() += chamada;
}

const std::string &resposta(const char *chave, const char *padrao)
{
    auto it = respostas().find(chave);
    if (it == respostas().end())
        it = respostas().emplace(chave, padrao).first;
    return it->second;
}

int inteiro(const char *chave, const char *padrao)
{
    return std::atoi(resposta(chave, padrao).c_str());
}

std::string n(long long v)
{
    return std::to_string(v);
}

} // namespace

extern "C" {

void falsaDefine(const char *chave, const char *valor)
{
    respostas()[chave] = valor;
}

void falsaAnota(const char *chamada)
{
    anota(chamada);
}

const char *falsaChamadas()
{
    return chamadas().c_str();
}

void falsaLimpa()
{
    respostas().clear();
    chamadas().clear();
}

int InicializaLeitura(int balanca)
{
    anota("InicializaLeitura(" + n(balanca) + ")");
    return inteiro("inicia", "1");
}

int AbrePorta(int porta, int a, int b, int c)
{
    anota("AbrePorta(" + n(porta) + "," + n(a) + "," + n(b) + "," + n(c) + ")");
    return inteiro("abre", "0");
}

#if defined(FALSA_PCSCALE)

int ConfiguraBalanca(int balanca, std::uintptr_t janela)
{
    anota("ConfiguraBalanca(" + n(balanca) + "," + n(static_cast<long long>(janela)) + ")");
    return inteiro("configura", "1");
}

// Information 0 is the status; the others are what "info<code>" says.
double ObtemInformacao(int balanca, int informacao)
{
    anota("ObtemInformacao(" + n(balanca) + "," + n(informacao) + ")");
    const std::string chave = informacao == 0 ? "status" : "info" + n(informacao);
    return std::strtod(resposta(chave.c_str(), informacao == 0 ? "1" : "0").c_str(), nullptr);
}

int FinalizaLeitura(int balanca)
{
    anota("FinalizaLeitura(" + n(balanca) + ")");
    return inteiro("finaliza", "1");
}

void EnviaPrecoCS()
{
    anota("EnviaPrecoCS");
}

int ObtemParametrosBalanca(int balanca, int *modelo, int *segundo, int *terceiro)
{
    anota("ObtemParametrosBalanca(" + n(balanca) + ")");
    *modelo = inteiro("modelo", "7");
    *segundo = 1;
    *terceiro = 2;
    return inteiro("parametros", "1");
}

void ObtemNomeBalanca(int modelo, char *nome)
{
    anota("ObtemNomeBalanca(" + n(modelo) + ")");
    std::strncpy(nome, resposta("nome", "").c_str(), pdv::entradas::kTamanhoTexto - 1);
}

void ExibeMsgErro(std::uintptr_t janela)
{
    anota("ExibeMsgErro(" + n(static_cast<long long>(janela)) + ")");
}

static_assert(std::is_same_v<decltype(&ConfiguraBalanca), pdv::entradas::ConfiguraBalanca>);
static_assert(std::is_same_v<decltype(&ObtemInformacao), pdv::entradas::ObtemInformacao>);
static_assert(std::is_same_v<decltype(&FinalizaLeitura), pdv::entradas::FinalizaLeitura>);
static_assert(std::is_same_v<decltype(&EnviaPrecoCS), pdv::entradas::EnviaPrecoCS>);
static_assert(std::is_same_v<decltype(&ObtemParametrosBalanca), pdv::entradas::ObtemParametrosBalanca>);
static_assert(std::is_same_v<decltype(&ObtemNomeBalanca), pdv::entradas::ObtemNomeBalanca>);
static_assert(std::is_same_v<decltype(&ExibeMsgErro), pdv::entradas::ExibeMsgErro>);

#elif defined(FALSA_TOLEDO)

// "peso" is written into the buffer as the weight in grams.
int PegaPeso(int a, char *peso, const char *pasta)
{
    anota("PegaPeso(" + n(a) + "," + pasta + ")");
    std::strncpy(peso, resposta("peso", "").c_str(), pdv::entradas::kTamanhoTexto - 1);
    return inteiro("pega", "1");
}

void FechaPorta()
{
    anota("FechaPorta");
}

static_assert(std::is_same_v<decltype(&PegaPeso), pdv::entradas::PegaPeso>);
static_assert(std::is_same_v<decltype(&FechaPorta), pdv::entradas::FechaPorta>);

#endif

static_assert(std::is_same_v<decltype(&InicializaLeitura), pdv::entradas::InicializaLeitura>);
static_assert(std::is_same_v<decltype(&AbrePorta), pdv::entradas::AbrePorta>);

} // extern "C"
