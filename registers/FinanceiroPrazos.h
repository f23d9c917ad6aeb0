#pragma once

#include "shell/cadastro/Cadastro.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The payment terms (CONDPAG) as the terms register keeps them: checks, saving with the rules of
// the stored form, deletion and the listing. Writes run inside the caller's transaction.
namespace cadastros {

struct TDadosPrazo
{
    QString codPrazo;
    QString descricao;
    QString descPriVenc;
    int numParcelas = 0;
    std::array<int, 7> prazo{};
    std::array<Decimal, 7> percent{};
    QString codForma;
    int vencerNoDia = 0;
    int carencia = 0;
    Decimal aumentoPreco1, percAutorizado, percPerda, txEmissaoBoleto;
    bool geraLancCh = false, mudaPrazoMedio = false, utilizaConvenio = false, gerarCxaTotal = false,
         libCredito = false;
    int tipoVenda = -1;     // 0 "À Vista", 1 "À Prazo", 2 "Financiamento Loja", 3 "Financeiras"; -1 none
    int tipoIntegracao = 0; // 1 "Bancos", 2 "Caixa", 3 "Receber", 4 "Rec. Parc. Única"; 0 none
    int diasCompensacao = 0;
    QString contaCx, codBanco, codAgen, conta;
};

// A refused check (box "Atenção!", the control the cursor goes to); `limpar` names the controls the
// check empties, which may be others than that one.
struct RecusaPrazo : shell::Recusa
{
    QStringList limpar{};
};

inline const QString CodigoAVista = QStringLiteral("000");
QString textoPrazoComMovimento();

class TCadastroPrazos
{
public:
    explicit TCadastroPrazos(db::Conexao &conexao) : m_conexao(conexao) {}

    // The cash term "000" "À VISTA" is always there.
    void PGaranteAVista();
    std::optional<TDadosPrazo> localiza(const QString &codPrazo) const;
    QStringList chaves() const; // by code
    // The last code plus 1 in three digits ("999" gives "000", which is then refused as taken).
    QString FGeraChave() const;
    // Used by an order, a purchase entry or a material entry.
    bool FExisteMovimento(const QString &codPrazo) const;

    // The code as typed: blank or not a number is refused; otherwise zero-padded to 3.
    static std::optional<RecusaPrazo> FValidaChave(QString &codigo);
    // The field checks and the whole-term checks of Ok, in their order; the first refusal.
    static std::optional<RecusaPrazo> FValidaCampos(const TDadosPrazo &d);
    // Only the checks of one field ("Prazo3", "Descricao", ...), as its exit with Enter runs them.
    static std::optional<RecusaPrazo> FValidaCampo(const TDadosPrazo &d, const QString &campo);
    // Payment form, cash account and bank account against their tables (blank is accepted).
    std::optional<RecusaPrazo> FValidaReferencias(const TDadosPrazo &d, const QString &codEmpresaAtual) const;

    // Inclusion or alteration. A term used by documents keeps its offsets, percentages, due day
    // and grace days: changing them is refused. Integration row when `integracao`.
    void grava(const TDadosPrazo &d, bool inclusao, bool integracao);
    // ErroNegocio for "000" and for a term used by documents.
    void exclui(const QString &codPrazo, bool integracao);

    // The listing: column header, then one line per term by code.
    std::vector<shell::LinhaLista> linhasLista() const;

private:
    db::Conexao &m_conexao;
};

} // namespace cadastros
