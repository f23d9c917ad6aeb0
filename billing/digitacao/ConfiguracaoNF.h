#pragma once

#include "billing/digitacao/NumeracaoNF.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// The "Nota Fiscal" settings of the order/NF entry (TFModNF): the branch's invoice numbers and the
// billing switches of PARAFAT, PARATLM, PARACAD and PARANF, as one description of every setting, one
// load and one save.
namespace faturamento {

inline const QString kMsgValorInvalidoPonto = QStringLiteral("Valor Inválido.");
inline const QString kMsgValorInvalidoExclamacao = QStringLiteral("Valor inválido!");
inline const QString kMsgJaHaNotaComNumero = QStringLiteral("Já há uma nota fiscal com este número!");
inline const QString kTituloAlteracaoNumero = QStringLiteral("Alteração do Número da Nota Fiscal");
inline const QString kMsgAlteracaoAcimaDeCinco = QStringLiteral(
    "O sistema irá permitir que você altere apenas em 5 unidades o número da nota fiscal.\rCaso "
    "necessite alterar acima deste valor, informe a senha de liberação.");
inline const QString kMsgEmpresaNaoCadastrada = QStringLiteral("Empresa não Cadastrada!");
inline const QString kMsgMudancasAoReabrir = QStringLiteral(
    "Efetuando qualquer mudança favor sair da tela de Configurações da NF e entrar novamente, \rpara "
    "que as mudanças surtam efeito!");
inline const QString kMsgGeraRecDtEntrega =
    QStringLiteral("Atenção: ao escolher esta opção a data de emissão dos documentos a\rreceber será a data "
                   "de entrega da nf. "
                   "Isto poderá provocar problemas\rde comparação entre relatórios!\rDúvidas procurar o "
                   "setor de suporte da Kvz");
inline const QString kMsgDescontoMaximoItem = QStringLiteral(
    "O preço digitado do produto menos o desconto do item agora não poderá\rresultar em um desconto maior "
    "que o "
    "liberado no cadastro de produtos,\rtomando como base o preço 1 da tabela.\rOs descontos do cabeçalho do "
    "pedido não são considerados, mas, você poderá\rdesligá-los, no campo \"Habilitar descontos\", nesta "
    "mesma "
    "tela.");
inline const QString kCaptionPermissoesFaturamento = QStringLiteral("Permissões Faturamento NF");
// The form's name, the key of its supervisor release.
inline const QString kNomeFormModNF = QStringLiteral("FModNF");

// How a setting is stored.
enum class TipoAjusteNF
{
    Marca,          // "S" ticked, "N" not; loads ticked for "S"
    MarcaInvertida, // "0" ticked, "1" not (PESOPORNOTA)
    Opcao,          // one of `valores` by its stored text (first character); another value loads `outro`
    Indice,         // the item index (+ `base`) as a whole number; -1 (none chosen) leaves the column
    Texto,          // up to `tamanho` characters, trimmed when written
    Digito,         // a whole number of one digit
    Valor,          // a number of `casas` decimals
};

struct AjusteNF
{
    QString nome; // the control's name, the setting's key
    QString tabela, coluna;
    TipoAjusteNF tipo = TipoAjusteNF::Marca;
    QString rotulo;
    int pagina = 0;
    QStringList legendas = {}; // Opcao and Indice: the items' captions
    QStringList valores = {};  // Opcao: the stored texts by item
    int outro = 0;             // Opcao: the item another stored value loads as
    int base = 0;              // Indice: the stored value of the first item
    int tamanho = 0;           // Texto
    int casas = 2;             // Valor
    QString dica = {};
    QString nota = {}; // after the input
};

// Every setting of the dialog, in the order of its pages; names are unique.
const std::vector<AjusteNF> &ajustesNF();
const AjusteNF *FAjusteNF(const QString &nome);
// The pages' captions.
const QStringList &paginasConfiguracaoNF();

struct ConfiguracaoNF
{
    // The numbers as loaded (the window of the number fields is measured from these).
    LinhaNumeracaoNF numeracao;
    bool usaGerador = false;         // PARATLM.USARGENERATORNUMNF "S"
    std::int64_t geradorAoAbrir = 0; // G_NUMNF at opening, 0 when not in use
    bool temNumNfd = true;           // NUMERNF has the column NUMNFD
    QString numNf, numNfa, numNfd;   // the three number fields as typed

    std::map<QString, bool> marcas;
    std::map<QString, int> indices;
    std::map<QString, QString> textos; // Texto, Digito and Valor as typed

    // What the dialog shows or offers.
    bool usaNFe = false;            // the branch issues NF-e: both freight boxes off
    bool usaKit = false;            // PARAFAT.USAKIT "S": the kit boxes shown
    bool temCfopImportacao = false; // a CFOP from 3000 to 3999: the import base shown
    bool prazosSemBoleto = true;    // PARAFAT.IMPBOLETAAPOSFATURAR is not "N"
    QStringList ausentes;           // "TABELA.COLUNA" the database lacks: their settings hidden
    bool carregamentoInterrompido = false;
    QString aviso;            // the message of a stop at a missing PARAFAT column
    QString usuariosFaturaNF; // PARATLM.USUARIOSFATURANF

    bool marca(const QString &nome) const;
    int indice(const QString &nome) const;
    QString texto(const QString &nome) const;
    bool presente(const QString &nome) const;
};

// TFModNF.FExisteCFOPImportacao.
bool FExisteCFOPImportacao(db::Conexao &conexao);

// Loads the dialog for the session's branch: the numbers from `conexaoNf` (the remote NF database when
// connected, else the main one), everything else from `conexao`.
ConfiguracaoNF FCarregaConfiguracaoNF(db::Conexao &conexao, db::Conexao &conexaoNf,
                                      const shell::Sessao &sessao);

// The window of the number fields: a number within 5 of the one loaded at opening.
bool FDentroDaJanelaNF(std::int64_t aoAbrir, std::int64_t digitado);

// The branch code of the cash entries: filled to 2 digits; empty stays empty; none when it is no
// registered branch.
std::optional<QString> FValidaEmpresa(db::Conexao &conexao, const QString &codigo);

// "&OK": the numbers (PGravaNumeracaoNF on `conexaoNf`), then PARAFAT, PARATLM, PARACAD and PARANF, in
// one unit of work when both are one database (retried whole after a lock conflict). A number field
// that is no whole number refuses with shell::ErroNegocio before anything is written.
void PGravaConfiguracaoNF(db::Conexao &conexao, db::Conexao &conexaoNf, const shell::Sessao &sessao,
                          const ConfiguracaoNF &configuracao);

// "&Permissões faturamento": PARATLM.USUARIOSFATURANF written at once.
void PGravaUsuariosFaturaNF(db::Conexao &conexao, const QString &usuarios);

} // namespace faturamento
