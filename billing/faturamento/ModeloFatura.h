#pragma once

#include "billing/digitacao/DigitacaoPedido.h"
#include "billing/faturamento/AberturaFatura.h"
#include "billing/faturamento/CargaAbertura.h"
#include "billing/faturamento/CargaFatura.h"
#include "billing/faturamento/ImportacaoFatura.h"
#include "billing/faturamento/PagamentosFatura.h"
#include "billing/faturamento/RetencoesNota.h"
#include "billing/faturamento/TextosNota.h"
#include "billing/faturamento/TotaisNota.h"
#include "billing/parcelas/DadosClienteAv.h"
#include "billing/parcelas/ParcelasRec.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"

#include <QDate>

#include <array>
#include <functional>
#include <memory>
#include <vector>

// The invoicing of one order of the entry, without its widgets: what the form shows and the clerk
// changes before OK. Created for each order from the entry's interface, so nothing of an earlier
// order (its series, totals, typed instalments) reaches the next one.
namespace faturamento {

class ModeloFatura;

// What the invoicing's transaction, or one of its steps, says when the program did not install it.
inline const QString kMsgPassoFaturamentoNaoInstalado =
    QStringLiteral("O passo \"%1\" do faturamento não está instalado.");

// The invoicing transaction the form's OK hands the model to once the checks before it pass.
class IExecutaFaturamento
{
public:
    virtual ~IExecutaFaturamento() = default;
    // A refusal leaves the form open; accepted: the order was invoiced.
    virtual shell::Recusa executa(ModeloFatura &fatura) = 0;
};

// The operation's columns the opening reads beside those of the computations.
struct OperacaoAbertura
{
    OperacaoFatura fatura{};
    QString codOper, imprimeNf, nop, intCxa;
    QString devCmpTexto; // CDOPERC.DevCmp as stored: only "N" leaves the returned invoice's freight out
    bool atualEst = false, geraCtb = false, infObsLivroFiscal = false, devVenda = false, geraRec = false;
    bool solicitaInssRetido = false;
    bool outrasDespesasTributadas = false;
};
std::optional<OperacaoAbertura> FCarregaOperacaoAbertura(db::Conexao &conexao, const QString &codOper);

// The parameters the opening reads (a column an older database lacks leaves its rule off).
struct ParametrosAbertura
{
    ParametrosDocto docto{};
    QString defaultImprDigNF;
    bool temGeraNFClienteAv = false, geraNFClienteAv = false;
    QString clienteAv;
    bool controleSerie = false, pedirContaCxa = false;
    bool descontoCabBloqueado = false; // PARAFAT.DESCONTOCAB present and not "S"
    bool controleReceituario = false, clasFiscDadosAdc = false, umReceberPorNota = false;
    bool pesoBloqueado = false; // PARAFAT.PESOPORNOTA present and 0
    bool resumoIcm = false, usarIcmLucroProduto = false, controleLote = false;
    std::optional<bool> descFinancNF{}, pedirBancoCartNF{};
    bool despAcessoriaCliente = false, prodsPisCofinsDadosAdic = false;
    QString calcSubstCusto;                           // "S" by the branch's cost, "T" by the last entry
    std::optional<QString> calcSubstEntradaNaSaida{}; // none: the column is missing
    QString acaoNFSemEstoque, tipoBaixaEstDigEmNF;
    bool estoqueEmTransito = false, quantidadeTransp = false, impDavDanfe = false;
    int decimaisQtde = 0;
    std::array<QString, 9> camposLivres{};
};
ParametrosAbertura FCarregaParametrosAbertura(db::Conexao &conexao, const shell::Sessao &sessao);

// The controls whose state the opening and the activation decide.
struct HabilitacaoFatura
{
    bool inss = false, btAltCliente = false, contaCxa = false, descontos = true, gerarLivroCaixa = false;
    bool obsLivroFiscal = false, vlrNota = false, impostos = false, subsTrib = false, ipi = false,
         icm = false;
    bool valoresMonetarios = true; // every money entry (false for NF-e adjustments "1", "2", "3"/"A")
    bool pesos = true, qtdVolumes = false, ufVeiculo = true, importacao = false, btItensImportacao = false;
    bool notaComplemento = false, rgTipoNota = true, numNotaFiscal = true;
    bool pagamentos = true, convenio = false, btParcelas = false, descRec = false, carteiraBanco = false;
    bool frete = true; // freight, other expenses and insurance (off for services only)
    bool noCopias = false;
    bool btOk = false;
};

struct ResultadoAbertura
{
    std::vector<shell::Aviso> avisos; // the date warning, the product lowering another without factor
    QString mensagemEstoque;          // the shortage list, shown before the release or the closing
    bool fecha = false;               // the form closes before it is shown
    // ACAONFSEMESTOQUE "S" and quantities without stock not released yet in the entry: the opening
    // stopped after the item pass; the form shows the above, asks the release password and goes on
    // with liberaAbertura.
    bool pedeLiberacao = false;
};

class ModeloFatura
{
public:
    ModeloFatura(IEntradaNota &entrada, db::Conexao &conexao, shell::Sessao sessao, QString nivelAcesso = {});

    // FormCreate: everything the form shows before it is activated; `hoje` is the computer's date. It
    // may stop after the item pass for the release of the quantities without stock
    // (ResultadoAbertura::pedeLiberacao).
    ResultadoAbertura FormCreate(const QDate &hoje = QDate::currentDate());
    // The opening after the release prompt: `senha` is what the clerk typed (none: cancelled), only
    // compared; not the release password, the form closes; else the quantities are released for the
    // entry and the opening goes on.
    ResultadoAbertura liberaAbertura(const std::optional<QString> &senha);
    // FormActivate (nothing in print mode).
    void FormActivate();

    // The totals after a change of a money field; the discounts stay here until OK.
    ResultadoTotais recalcula(OrigemCalculo origem = OrigemCalculo::Outro);
    // PLimpaParcelasDigitadas: a money value typed again (discount, freight, expenses, taxes,
    // payments) forgets the typed instalments and the amount to receive of an imported order, so
    // that they are typed again against the new total.
    void PLimpaParcelasDigitadas();
    // "Imprimir" ticked or unticked (a complement invoice is always printed).
    void CheckImprimirClick(bool marcado);
    // "&Marcado por Default" / "&Desmarcado por Default": PARAFAT.DefaultImprDigNf in its own
    // transaction, for a user of level "3" only.
    shell::Recusa gravaDefaultImprimir(bool marcado);
    // The observation and additional data composed again (after "Configurar" or a change).
    void recompoeTextos(bool reinicia);
    // "Valor ICMS" left on an NF-e adjustment: a credit transfer's additional data is its legal line
    // with the value in words, and the invoice is worth the ICMS; a fixed asset's credit its own line.
    // False: nothing changed.
    bool ValorIcmExit();
    // Closing is refused while boletos are generated or an NF-e is being handed over.
    bool podeFechar() const { return !GerandoBoletos && !AguardandoEnvioNFe; }
    // The checks before the transaction, then the transaction through the port.
    shell::Recusa confirma(IExecutaFaturamento &executa);
    // Whether the discounts differ from the order's (written by the transaction, never before).
    bool descontosAlterados() const { return m_descontoAlterado; }

    // FNotaComplemento, FSomenteServicos.
    bool notaComplemento() const;
    bool somenteServicos() const { return m_somenteServicos; }

    IEntradaNota &entrada() const { return m_entrada; }
    db::Conexao &conexao() const { return m_conexao; }
    const shell::Sessao &sessao() const { return m_sessao; }
    const OperacaoAbertura &operacao() const { return m_operacao; }
    const ParametrosAbertura &parametrosAbertura() const { return m_pa; }
    const ParametrosFatura &parametros() const { return m_par; }
    const ClienteFatura &cliente() const { return m_cliente; }
    const std::vector<ItemFatura> &itens() const { return m_itens; }
    bool modoImpressao() const { return m_modoImpressao; }
    const QString &nivelAcesso() const { return m_nivel; }

    // The look-up lists: the cash accounts of `ContaCxa` (debit ones for an entry by own document or
    // a purchase return, else credit ones), the currencies of `CodMoeda`, the agreements of `Codigo`.
    QString dcContasCaixa() const;
    CodigosDescricoes contasCaixa() const;
    CodigosDescricoes moedas() const;
    CodigosDescricoes convenios() const;

    // The invoicing's own values, new for each order.
    QString SerieNF = QStringLiteral("U");
    QString SerieSintegraD = QStringLiteral("D");
    int DecimaisValorNF = 2;
    Decimal TotalPedidoNF{};
    bool GeraReceberPorNota = false, CriandoFatura = false, UsaLinhasAdicionais = false;
    int UltimaTecla = 0;
    Decimal VlrPermutaItem{};
    ParcelasDaFatura parcelasInformadas{}; // VencParcInf and VlrParcInf
    QString CodOrc, CodEmpresaOrc;         // the quote the order was made from
    QString TipoBaixaEstoqueNF;
    QString ProdutosSemEstoque;
    std::vector<ProdutoSemEstoque> produtosSemEst; // the form's ProdutosSemEst
    QStringList LinhasIcmLucro;
    QString CodGradeNF = QStringLiteral("0000");

    bool EmiteNFe = false, EmiteNFSe = false, RetemINSS = false;
    bool GerandoBoletos = false, AguardandoEnvioNFe = false;
    // The print prompt of the run was cancelled (the entry then leaves its items half).
    bool ImpressaoCancelada = false;
    Decimal ValorPermuta{}, ValorReceberImportado{};
    DestinatarioNota KbmCliente{};
    // The import declaration of an import order (none for any other); "D&ados D. I." edits it.
    std::optional<TInfoImportacaoNFE> InfoImportacao{};

    // The screen.
    QString caption = kCaptionFatura;
    QString rotuloNumNota = QStringLiteral("Nº Nota Fiscal");
    QString NumOrdem, Dt_Emissao, NumNotaFiscal, CodDocto, CodMoeda, CodTranspt, Placa, UFVeiculo;
    QString ContaCxa; // the 7 digits, without the mask's dots
    QString Codigo;   // the agreement
    // The portfolio and bank the receivables are stamped with ("Carteira:", "Banco:"), as the combos show
    // them ("001-BANCO DO BRASIL"); empty when the branch does not ask for them.
    QString Carteira, Banco;
    bool serieD = false; // rgTipoNota on "Série D"

    ChequesFatura cheques{};      // "Dados dos Cheques Pré-Datados"
    bool GerarLivroCaixa = false; // "Gerar Livro Caixa?" ticked

    bool Imprimir = true;
    int NoCopias = 1;
    TotaisNota totais{};
    Decimal IPIImport{}, ImpostoImport{}; // "IPI Import (%):", "Imposto Import.:"
    Decimal QtdVolumes{}, PesoBruto{}, PesoLiq{}, VlrDinheiro{}, VlrCheque{}, VlrConvenio{};
    // "Desconto" of the receivables group: the financial discount, taken off what is received when
    // PARAFAT.DescFinancNF is "S"; 0 when the branch does not ask for it.
    Decimal DescRec{};
    QString DataEntrega, HoraEntrega, DataSaida, HoraSaida;
    TextosNota textos{};
    GradeMensagemTrib gradeMensagens{};
    Retencoes retencoes{};
    CamposLivres camposLivres{};
    // What the clerk typed in the free fields (1-4 texts, 5-8 numbers, 9 a date), the original
    // invoice of a complement, the fiscal book's observation and the notes: written on each invoice.
    std::array<QString, 9> CampoLivre{};
    QString NotaComplemento, ObsLivroFiscal, Anotacoes;
    bool paginaEmbarque = false;
    QString UfEmbarque, LocalEmbarque; // "UF de Embarque", "Local de Embarque" of an export
    HabilitacaoFatura habilita{};
    QString tabelaLayout = QStringLiteral("TABULANF");

private:
    ContextoTotais contextoTotais() const;
    void somaIcmsDosItens();
    EntradaComposicao entradaComposicao() const;
    void propoeCodDocto();
    void passaItens(ResultadoAbertura &r);
    void fimDaAbertura(ResultadoAbertura &r);
    void subsTribAntecipada();
    void subsTribEntradas(ResultadoAbertura &r);
    void habilitaImpostos();
    // An NF-e transferring ICMS credit, or a fixed asset's credit: "Valor ICMS" is typed.
    bool icmsDoAjuste() const;

    std::vector<ProdutoSemEstoque> m_semEstoquePendente; // waiting for liberaAbertura
    QString m_codPedidoImportado;
    IEntradaNota &m_entrada;
    db::Conexao &m_conexao;
    shell::Sessao m_sessao;
    QString m_nivel;
    bool m_modoImpressao = false;
    OperacaoAbertura m_operacao{};
    ParametrosAbertura m_pa{};
    ParametrosFatura m_par{};
    ClienteFatura m_cliente{};
    std::vector<ItemFatura> m_itens{};
    Decimal m_descontoPercPedido{}, m_descontoVlrPedido{};
    bool m_descontoAlterado = false, m_somenteServicos = false;
    std::optional<Decimal> m_aliqEstadoCliente{}, m_aliqEstadoFilial{};
    QString m_textoBaseObs, m_textoBaseDadosAdic;
    std::optional<CupomImportado> m_cupom{};
    std::vector<ItemCupom> m_itensCupom{};
    std::optional<FreteDevolucao> m_freteDevolucao{};
    QStringList m_stAntecipada{}; // the observation's lines of ST paid in advance
    LayoutTextos m_layout{};
    QString m_textoProdImportado{}; // the fiscal classes' legend, with PARAFAT.ClasFiscDadosAdc "S"
};

} // namespace faturamento
