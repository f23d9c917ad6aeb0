#pragma once

#include "pdv/EntradaItem.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <memory>

// The check-out scale of the counter: the abstract scale, the reading rules of the scales read
// through the maker's library (status and model family) over an abstract reader, the serial
// scale, and the weighing of an order line, which refuses the line when the scale gives no weight.
namespace pdv {

class TBalanca
{
public:
    virtual ~TBalanca() = default;
    // The weight in kilograms; 0 when nothing could be read. A scale that cannot be reached at
    // all throws shell::ErroNegocio with the text to show.
    virtual Decimal FLePeso() { return Decimal(0); }
    // The weight as decimal text.
    virtual QString FLePesoTexto() { return FLePeso().normalizado().texto(); }
};

// The calls of the maker's library, scale number first.
class ILeitorPcScale
{
public:
    virtual ~ILeitorPcScale() = default;
    // Loads the library once: a second call does nothing. Throws when it cannot be loaded.
    void PCarregaPcScale();
    bool carregada() const { return m_carregada; }

    virtual bool InicializaLeitura(int balanca) = 0;
    virtual Decimal ObtemInformacao(int balanca, int informacao) = 0;
    virtual bool FinalizaLeitura(int balanca) = 0;
    virtual bool ObtemParametrosBalanca(int balanca, int &modelo, int &segundo, int &terceiro) = 0;
    virtual QString ObtemNomeBalanca(int modelo) = 0;
    virtual void ExibeMsgErro() = 0;
    virtual bool ConfiguraBalanca(int balanca) = 0;
    // The one-second wait between starting a reading and asking for it.
    virtual void espera(int ms) = 0;

protected:
    virtual void carregaBiblioteca() = 0;

private:
    bool m_carregada = false;
};

inline const QString kErroCargaPcScale = QStringLiteral(
    "Não foi possível carregar a biblioteca PCSCALE.DLL!\rA Balança pode não funcionar corretamente.");

class TBalancaPcScale : public TBalanca
{
public:
    explicit TBalancaPcScale(ILeitorPcScale &leitor) : m_leitor(leitor) {}
    // Status 0, 3 or 4: no weight; the family (characters 12 and 13 of the model's name) says
    // which information holds it: "CS" 3 in grams, "BP" 1 in grams, "MF" 1 in kilograms.
    Decimal FLePeso() override;
    bool FConfiguraBalanca();

private:
    ILeitorPcScale &m_leitor;
};

// A scale that could not be read, with the text to show as it is (not as a configuration fault).
class ErroLeituraBalanca : public shell::ErroNegocio
{
public:
    using shell::ErroNegocio::ErroNegocio;
};

inline const QString kErroConexaoBalanca = QStringLiteral("Não foi possivel conectar-se à balança.");
class ErroConexaoBalanca : public ErroLeituraBalanca
{
public:
    ErroConexaoBalanca() : ErroLeituraBalanca(kErroConexaoBalanca) {}
};

inline const QString kErroPesoToledo = QStringLiteral("Não foi possivel pegar o peso da balança Toledo.");

// The serial scale read through its maker's library (BibliotecasBalanca.h) at Caminho, on
// PARATLM.PortaBalanca (0 COM1 .. 3 COM4): the port opened, the weight asked in grams, the port
// closed whatever the answer. A library that cannot be loaded, a scale that does not answer and
// a weight not given throw ErroLeituraBalanca with their messages.
class TBalancaToledo : public TBalanca
{
public:
    TBalancaToledo(QString caminho, int porta) : m_caminho(std::move(caminho)), m_porta(porta) {}
    Decimal FLePeso() override;

private:
    QString m_caminho;
    int m_porta;
};

// Whether the line is weighed: the check-out scale in use, not a scale label, a product in "KG".
bool FPesaNaBalanca(bool usaBalancaCheckout, bool etiqueta, const QString &unidade);

// PLePesoBalanca: the weight of the line, or the line refused with the reason (a failed load, a
// port or reading error, no weight read) and the quantity column to type it; never a silent 1.
struct PesoLinha
{
    Decimal peso;
    shell::Recusa recusa;
};
PesoLinha PLePesoBalanca(TBalanca &balanca);
// The weighing after the code step: the weight read becomes the line's quantity, confirmed on the
// quantity column (after the grade, when the product has one); a scale that gives none refuses
// with the quantity at 0 to type.
void PPesaLinha(ItemPedido &item, PassoGrade &passo, TBalanca &balanca);

} // namespace pdv
