#pragma once

#include "security/LeitorBiometrico.h"

#include "shell/nucleo/ErroNegocio.h"

namespace seguranca {

// A reader without a sensor, for tests: a "finger" is the template bytes placed on it, and two
// templates match when they carry the same finger (the text before an optional "#" variant).
class TLeitorFalso : public TSenhaBiometrica
{
public:
    bool FAtivo() const override { return ativo; }
    int FLeitorAtual() const override { return ativo ? 0 : -1; }
    int FQuantidadeLeitores() const override { return ativo ? 1 : 0; }
    QString PNumeroSerie() const override { return ativo ? QStringLiteral("FALSO-001") : QString(); }
    QByteArray PModeloCapturado() const override { return ultimo; }

    // One capture of `modelo` on the sensor, as the engine would report it.
    void coloca(const QByteArray &modelo, bool acaoOk = true)
    {
        ultimo = modelo;
        PCaptura(acaoOk);
    }
    // The same, reported from the engine's own event (no caller above it).
    void colocaNoEvento(const QByteArray &modelo, bool acaoOk = true)
    {
        ultimo = modelo;
        PCapturaNoEvento(acaoOk);
    }

    static QByteArray dedo(const QByteArray &modelo) { return modelo.split('#').front(); }

    bool ativo = false;
    bool ativacaoFalha = false;
    QString erroAtivacao;
    QString erroComparacao;
    int comparacoes = 0;
    QByteArray ultimo;

protected:
    bool FAtivar() override
    {
        if (!erroAtivacao.isEmpty())
            throw shell::ErroNegocio(erroAtivacao);
        ativo = !ativacaoFalha;
        return ativo;
    }
    bool FDesativar() override
    {
        ativo = false;
        return true;
    }
    bool FComparaModelos(const QByteArray &armazenado, const QByteArray &capturado) override
    {
        ++comparacoes;
        if (!erroComparacao.isEmpty())
            throw shell::ErroNegocio(erroComparacao);
        return dedo(armazenado) == dedo(capturado);
    }
};

} // namespace seguranca
