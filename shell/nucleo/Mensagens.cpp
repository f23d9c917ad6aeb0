#include "shell/nucleo/Mensagens.h"

#include <cstdio>

namespace shell {

namespace {

class MensageiroPadrao : public Mensageiro
{
public:
    void mostrar(TipoMensagem, const QString &titulo, const QString &texto) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(titulo), qPrintable(texto));
    }
    bool confirmar(const QString &titulo, const QString &texto) override
    {
        std::fprintf(stderr, "%s: %s (Não)\n", qPrintable(titulo), qPrintable(texto));
        return false;
    }
};

MensageiroPadrao g_padrao;
Mensageiro *g_atual = &g_padrao;

} // namespace

Mensageiro &mensageiro()
{
    return *g_atual;
}

Mensageiro *defineMensageiro(Mensageiro *m)
{
    Mensageiro *anterior = g_atual;
    g_atual = m ? m : &g_padrao;
    return anterior;
}

void mostraMensagem(TipoMensagem tipo, const QString &titulo, const QString &texto)
{
    mensageiro().mostrar(tipo, titulo, texto);
}

bool confirma(const QString &titulo, const QString &texto)
{
    return mensageiro().confirmar(titulo, texto);
}

MensageiroGravador::MensageiroGravador(bool r) : resposta(r)
{
    m_anterior = defineMensageiro(this);
}

MensageiroGravador::~MensageiroGravador()
{
    defineMensageiro(m_anterior);
}

void MensageiroGravador::mostrar(TipoMensagem tipo, const QString &titulo, const QString &texto)
{
    m_mensagens.push_back({tipo, titulo, texto});
}

bool MensageiroGravador::confirmar(const QString &titulo, const QString &texto)
{
    m_mensagens.push_back({TipoMensagem::Informacao, titulo, texto});
    return resposta;
}

QStringList MensageiroGravador::textos() const
{
    QStringList t;
    for (const Mensagem &m : m_mensagens)
        t << m.texto;
    return t;
}

} // namespace shell
