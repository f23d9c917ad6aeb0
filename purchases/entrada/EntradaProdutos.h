#pragma once

#include "purchases/entrada/ComplementoNF.h"
#include "shell/cadastro/Modos.h"
#include "shell/db/Conexao.h"
#include "shell/db/Resultado.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <vector>

// The purchase entry without its widgets: the header's and the item's mode on the one mode machine,
// the state of every control the form shows (enabled, visible, text) as data the form applies, the
// keyboard table and the settings read at creation and activation. The form binds it by control name;
// the companions of the entry talk to it, never to the form.
namespace compras {

// Which fields a step touches: "1" the header, "2" the item, "T" both; any other code only clears the
// items-changed mark.
enum class ParteCampos
{
    Nenhuma,
    Cabecalho,
    Item,
    Todas
};
ParteCampos FParteDoCodigo(const QString &codigo);

enum class PaginaEntrada
{
    Cabecalho,
    Itens,
    LivrosFiscais
};

// One control as the form shows it, by its object name. A check box keeps `marcado`.
struct CampoEntrada
{
    QString texto;
    bool habilitado = false;
    bool visivel = true;
    bool marcado = false;
};

// A purchase-entry operation (CDOPERC of type "9"), every column trimmed.
struct OperacaoEntrada
{
    QHash<QString, QString> colunas;
    QString coluna(const char *nome) const { return colunas.value(QString::fromLatin1(nome)); }
    bool sim(const char *nome) const { return coluna(nome) == QLatin1String("S"); }
};

// The branch's open fiscal-book period (FILIAIS.ABERTOINIFISC / ABERTOFIMFISC).
struct PeriodoFiscal
{
    bool filialCadastrada = false;
    QDate inicio, fim;
};

// What the entry reads once when it is created (FormCreate) and again at each activation.
struct ParametrosEntradaProdutos
{
    // The active operations of type "9" the user may use, by description.
    std::vector<OperacaoEntrada> operacoes;
    // Activation: the cost and sale formulas (PARAFAT.FORMULAPC / FORMULAPV, trimmed), ATUALIZARPV,
    // the internal ICMS rate of the branch's state (18 when the state is not registered).
    QString formulaPC, formulaPV, atualizarPV;
    Decimal aliqIcmInterna = Decimal(18);
    bool estadoFilialCadastrado = true;
    // Creation values.
    QString tipoDocumento = QStringLiteral("NF");
    QString liquidaDocAVista = QStringLiteral("S");
    bool temTipoDoctoSF = false;
    bool permitirDtEntDiferenteDtMov = false;         // PARANF.PERMITIRDTENTDIFERENTEDTMOV
    bool gerarFinanceiroEmOutraFilial = false;        // PARANF.GERARFINANCEIROEMOUTRAFILIAL
    bool contasDebCredEntProd = false;                // PARANF.CONTASDEBCREDENTPROD
    bool alterarUnidEntr = false;                     // PARANF.ALTERARUNIDENTR "1"
    bool solicitaVlrTotalItem = false;                // PARANF.SOLICITAVLRTOTALITEMNFENT
    bool solicitaMargemST = false;                    // PARANF.SOLICITAMARGEMST
    bool centroCusto = false;                         // PARAPAG.INFCENTROCUSTO "S" or "C"
    bool usaControleProjetos = false;                 // PARAFAT.USACONTROLEPROJETOS
    bool controleSerie = false, controleLote = false; // PARAFAT.CONTROLESERIE / CONTROLELOTE
    bool bloqueiaAlteracaoQtItemNf = false;           // PARAFAT.BLOQUEIAALTERACAOQTITEMNF
    QString tipoControleSubst;                        // PARAFAT.TIPOCONTROLESUBST
    QString gravaCusto;                               // PARAFAT.GRAVACUSTO: operation codes
    int decimaisQtde = 3, decimaisValor = 2;          // PARAFAT.DECIMAISQTDEENT / DECIMAISVLRENT
    PeriodoFiscal periodoFiscal;
};

// FormCreate's reading: the settings and the operation list ("(Ativo = 'S' Or Ativo Is Null)",
// "TpOperacao = '9'", the user's operations), then the activation's values.
ParametrosEntradaProdutos FCriaEntradaProdutos(db::Conexao &conexao, const shell::Sessao &sessao);
// FormActivate's reading: the formulas and the internal ICMS rate again; the warnings to show.
std::vector<shell::Aviso> FAtivaEntradaProdutos(db::Conexao &conexao, const shell::Sessao &sessao,
                                                ParametrosEntradaProdutos &p);
// The warnings of empty formulas and of a branch state that is not registered.
std::vector<shell::Aviso> FAvisosAtivacao(const ParametrosEntradaProdutos &p);

// FLeParaNF: one PARANF column the entry reads, by name; none for a column outside the entry's list
// (the name never reaches the statement otherwise); empty when the table has no row.
std::optional<QString> FLeParaNF(db::Conexao &conexao, const QString &coluna);
const QStringList &colunasParaNFEntrada();

// What FormClose looks at: the operation's GERALIVROS, the fiscal-book tab's final value and the
// stored entry's book columns.
struct FechamentoEntrada
{
    QString geraLivros;
    Decimal valorFinalLivros;
    bool entradaAberta = false; // an entry is shown and its number is filled
    Decimal totalNf, baseIcm, isentoIcm, outrasIcm;
};
// Accepted: the window may close. Refused: the window is minimised with the text shown.
shell::Recusa FPodeFecharEntradaProdutos(const FechamentoEntrada &f);

// What a header or item option asks of the form once its state is applied.
enum class AcaoOpcaoEntrada
{
    Nenhuma,
    CancelaOpcao, // the refusal shown, then "&Cancelar"
    Exclui,       // the entry (or the item) shown is deleted through "&Ok"
    AbreListagem, // "&Lista": the listing window "Listagem de Notas"
    AbrePesquisa, // "&Pesquisa": the search dialog "Pesquisa de Entradas"
};
struct ResultadoOpcaoEntrada
{
    shell::Recusa recusa{};
    AcaoOpcaoEntrada acao = AcaoOpcaoEntrada::Nenhuma;
};

// The product of the item on screen as the item option sees it.
struct ProdutoItemEntrada
{
    QString codProd, tipoProd;
    int grade = 0;
    bool controleLote = false, controleSerie = false;
    bool lotesConsumidos = false; // lots of this item already taken by other documents
};

// One payable instalment kept for the entry (VENCPARCnn, VLRPARCnn, DOCTOFORNECnn) or one of the
// freight bill's (VENCFRETEnn, VLRPARCFRETEnn).
struct ParcelaEntrada
{
    QString vencimento; // "dd/mm/yyyy"; empty when none
    Decimal valor;
    QString doctoFornec;
};

// What the display read of the entry, compared later by the save and the payables.
struct ValoresLidosEntrada
{
    Decimal totalNf;
    QString codPrazo, codTranspt, numeroConhec;
    std::array<ParcelaEntrada, 12> parcelas{};
};

// A row of the temporary batch-movement table (MvLotesTmp) and of the item's batch list.
struct LinhaLoteEntrada
{
    QString codEmpresa, tipoMov, documento, codProd, codLote;
    Decimal quantidade;
    QDate dtFabricacao, dtValidade;
    QString doctoOrig, codFornec, fabricante;
};

// A serial number of the item on screen: the CONTSER row as read or as the serial dialog made it.
struct SerieEntrada
{
    QString numSerie, codProd, codGrade;
    bool bloqueado = false; // its current row is blocked, reserved or an exit
    QString codEmpresa{}, tipoMov = QStringLiteral("01"), documento{}, codigoAgente{};
    int sequencia = 1;
    QString movAtual = QStringLiteral("S");
    QDate dtMovimento{}, dataGarantia{}, dataBloqueio{};
    Decimal valor{}, precoCusto{};
    // The serial's movement number; none for a serial this entry brings in first: the database numbers it
    // after the serial's latest movement.
    std::optional<int> ultimoMov{};
    QString motivoBloqueio{}, usuarioBloqueio{}, tipoDocReserva{}, doctoReserva{};
};

// The mode buttons of the header and of the items, by name, and the machine button each stands for.
struct BotaoModo
{
    const char *cabecalho;
    const char *itens; // nullptr: none on the items tab
    shell::Botao botao;
};
const std::vector<BotaoModo> &botoesModoEntrada();
// The header's machine: its transitions (listing offered at every level that consults).
const shell::OpcoesMaquina &maquinaEntrada();

// "C" of the item mode is "CItens" where it is stored or handed over.
QString FLetraModoItem(shell::ModoTela modo);

class EntradaProdutos
{
public:
    EntradaProdutos(shell::Sessao sessao, ParametrosEntradaProdutos parametros, QString nivel);

    const shell::Sessao &sessao() const { return m_sessao; }
    const ParametrosEntradaProdutos &parametros() const { return m_parametros; }
    ParametrosEntradaProdutos &parametros() { return m_parametros; }
    // The user's level on the form: "0" nothing, "1" consultation, "2" all but deletion, "3" all.
    const QString &nivel() const { return m_nivel; }

    // Every control the model describes, by object name.
    const std::map<QString, CampoEntrada> &campos() const { return m_campos; }
    CampoEntrada &campo(const QString &nome);
    const CampoEntrada &campo(const QString &nome) const;
    QString texto(const QString &nome) const { return campo(nome).texto.trimmed(); }
    void defineTexto(const QString &nome, const QString &texto) { campo(nome).texto = texto; }
    bool preenchido(const QString &nome) const { return !texto(nome).isEmpty(); }

    // Form and unit state.
    shell::ModoTela modoCab = shell::ModoTela::Nenhum;
    shell::ModoTela modoItem = shell::ModoTela::Nenhum; // Consulta: "CItens"
    shell::ModoTela operacaoEstoque = shell::ModoTela::Nenhum;
    bool EntradaMostrada = false, ItemMostrado = false;
    bool ItensAlterados = false; // "C" of the items-changed mark
    bool OpcaoIniciada = false;
    bool GradeEspecial = false;
    int UltimaTecla = 0;
    PaginaEntrada pagina = PaginaEntrada::Cabecalho;
    bool paginaItensVisivel = true, paginaLivrosVisivel = false;
    bool listaEntradasVisivel = false; // GridNfEntrC (mode "P")
    QString status;
    QString foco; // the control to focus after a step; empty: none
    // The stored header row of the entry shown (NFENTRC), every column trimmed; empty when none.
    QHash<QString, QString> registroEntrada;
    // The purchase order's CIFFOB and whether another entry uses the freight bill (read by the header
    // checks); the product of the item shown.
    QString cifFobOrdem;
    bool conhecimentoCompartilhado = false;
    std::optional<ProdutoItemEntrada> produtoItem;
    // The twelve payable instalments and the four of the freight bill as keyed or read.
    std::array<ParcelaEntrada, 12> parcelas{};
    std::array<ParcelaEntrada, 4> parcelasFrete{};
    ValoresLidosEntrada lidos;
    QString codClienteFornecedor;          // the supplier as a client (returns)
    std::optional<Decimal> totalDocOrigem; // the total of a return's origin invoice, once found
    QString dicaProjeto;                   // "Identificação: " + the project's name
    // The utility invoice's complement: typed on "&Ok" or read with the entry shown (ComplementoNF.h).
    std::optional<TCompDadosNF> complementoNF;
    // The item's grades "grade#quantity" (ListaGrades), its batches (ListaLotes), the batch work table
    // (MvLotesTmp) and its serials.
    QStringList ListaGrades;
    std::vector<LinhaLoteEntrada> ListaLotes, MvLotesTmp;
    std::vector<SerieEntrada> seriesItem;
    // What an imported NF-e handed over: our product of each mapped item with the supplier's code and the
    // fiscal type chosen, and the entry CFOPs of the mapping (CCFOP then CCFOP2, 9 + 9 characters) that
    // the import puts back after reloading the entry.
    struct ProdutoImportado
    {
        QString produto, referencia, tpFisc;
    };
    std::vector<ProdutoImportado> mapaImportado;
    QString cfopsImportados;
    // The entries the search found (GridNfEntrC), with the supplier's NOME.
    db::Resultado entradasPesquisadas;

    // The operation of the list by code; none when it is not one of them.
    const OperacaoEntrada *FOperacao(const QString &codOper) const;
    // The operation typed in the header.
    const OperacaoEntrada *operacaoAtual() const { return FOperacao(texto(QStringLiteral("CodOper"))); }

    // The window became active again (FormActivate's fields): on the header tab, idle without a mode; in
    // Inclusão and Alteração the focus on the cash account (or the issue date) once instalments were keyed,
    // else on the series.
    void FormActivate();
    // Back to idle (PHabilitaOpcao): fields shown, cleared and disabled, the mode buttons by level.
    void PHabilitaOpcao();
    // The entry on screen consulted (PVoltaCons).
    void PVoltaCons();
    // Applies `modoCab` (PExecutaOpcao) and `modoItem` (PExecutaOpcaoItens).
    ResultadoOpcaoEntrada PExecutaOpcao();
    ResultadoOpcaoEntrada PExecutaOpcaoItens();
    // A mode button of the header: sets the mode and applies it; refused (nothing changed) when the
    // machine does not offer it in the current state for the user's level.
    ResultadoOpcaoEntrada PEscolheOpcao(shell::Botao botao);
    // The search dialog found entries: mode "P", the options and fields hidden, the list shown.
    void PMostraPesquisa();

    // The field groups.
    void PCamposEnabled(ParteCampos parte);
    void PCamposNaoEnabled(ParteCampos parte);
    void PCamposVisiveis();
    void PCamposNaoVisiveis();
    void POpNaoVisiveis();
    void PCamposLimpa(ParteCampos parte);

    // NumeroNfChange: "Parcelas" takes typing only while the operation, supplier and number are filled.
    void NumeroNfChange() { defineBtParcelas(); }

    // The button F<numero> presses in the current state (FormKeyDown's table); empty when none.
    // The form presses it when it is enabled and visible; "F6" opens the listing instead.
    QString FBotaoDaTecla(int numero) const;

    // The machine state of the header now (idle, consulting an entry, an option open).
    shell::EstadoCadastro estadoCabecalho() const;

private:
    void habilita(std::initializer_list<const char *> nomes, bool sim);
    void mostra(std::initializer_list<const char *> nomes, bool sim);
    void defineBtParcelas();
    void habilitaStItem(bool porSubstrib);
    Decimal valor(const char *nome) const;

    shell::Sessao m_sessao;
    ParametrosEntradaProdutos m_parametros;
    QString m_nivel;
    std::map<QString, CampoEntrada> m_campos;
};

} // namespace compras
