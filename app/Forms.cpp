#include "Forms.h"
#include "FacesPdv.h"
#include "PosFaturamentoForms.h"

#include "billing/boletos/ui/PrazosNaoGerarBoletos.h"
#include "billing/cancelamento/ui/CancFat.h"
#include "billing/digitacao/ui/AlteraKit.h"
#include "billing/digitacao/ui/DigEmNf.h"
#include "billing/digitacao/ui/ModNF.h"
#include "billing/faturamento/ui/ExecucaoFatura.h"
#include "billing/faturamento/ui/Fatura.h"
#include "billing/impressao/ui/ImpressaoFaturamento.h"
#include "billing/parcelas/ui/BAbast.h"
#include "billing/variospedidos/ui/NfVarPedPosto.h"
#include "clients/ui/CadClie.h"
#include "clients/ui/DadosOftalmologicos.h"
#include "clients/ui/InstalaCreditos.h"
#include "clients/ui/Registros.h"
#include "dbupdate/ui/AtualizaBD.h"
#include "deliveries/ui/DefineEntrega.h"
#include "deliveries/ui/ImprimeEntrega.h"
#include "deliveries/ui/Registros.h"
#include "fiscal/sintegra/ui/GeraSintegra.h"
#include "fiscal/utilitarios/ui/AbertFecham.h"
#include "fiscal/utilitarios/ui/AcertaRedZ.h"
#include "fiscal/utilitarios/ui/ArqIncisoXII.h"
#include "nfe/envio/ui/TransmContNFe.h"
#include "nfe/transmissao/ui/ConfiguracaoNFe.h"
#include "nfe/transmissao/ui/InutilizacaoNFe.h"
#include "pdv/ui/ControleReceituario.h"
#include "pdv/ui/ImpressaoLaserTela.h"
#include "pdv/ui/ImpressaoPdvTela.h"
#include "pdv/ui/InstalaPdv.h"
#include "pdv/ui/PDVNFisc.h"
#include "prescriptions/Receitas.h"
#include "prescriptions/ui/Receitas.h"
#include "prescriptions/ui/Registros.h"
#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TabEtqConfig.h"
#include "printing/ui/TelaImp.h"
#include "products/PesquisaProduto.h"
#include "products/ui/Classificacao.h"
#include "products/ui/LocalizaProduto.h"
#include "purchases/entrada/ui/Registros.h"
#include "purchases/importanfe/ui/ImportacaoEntrada.h"
#include "purchases/importanfe/ui/NotaRec.h"
#include "registers/ui/FormDoMenu.h"
#include "registers/ui/InstalaCadastros.h"
#include "reports/financial/ui/RlFinanceiros.h"
#include "reports/financial/ui/RlFluAn.h"
#include "reports/generator/consultas/ui/CamposFiltros.h"
#include "reports/generator/ui/GRelRelatorio.h"
#include "reports/station/ui/RlCupons.h"
#include "reports/station/ui/RlGerencia.h"
#include "reports/station/ui/RlPosto.h"
#include "security/ui/InstalaSeguranca.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/Agenda.h"
#include "shell/ui/EsperaTransmissaoTela.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/MostraRecusa.h"
#include "station/ui/Registros.h"
#include "stock/ui/Registros.h"
#include "suppliers/ui/Vendedores.h"

#include <QApplication>

namespace app {

namespace {

// The order entry's dialogs the counter opens.
class EntradaPedidoPdv : public pdv::IServicosDigitacao
{
public:
    bool alteraComponentes(pdv::KitPedido &kit, const Decimal &) override
    {
        shell::TMenuPrin *menu = shell::TMenuPrin::MenuPrin();
        if (!menu)
            return false;
        faturamento::TFAlteraKit d(menu->dados().CnCorvane(), kit.codKit, kit.componentes, true,
                                   QApplication::activeWindow());
        if (d.exec() != QDialog::Accepted)
            return false;
        kit.componentes = d.resultado();
        return true;
    }
    bool informaReceituarios(std::vector<pdv::ReceituarioItem> &lista) override
    {
        return pdv::TFControleReceituario::FInformaReceituarios(lista, QApplication::activeWindow());
    }
};

} // namespace

bool imprimeTicketsEntregaPdv(db::Conexao &conexao, const pdv::PedidoImpressao &pedido, bool soEntrega)
{
    entregas::PedidoTicketsEntrega t;
    t.Documento = pedido.codPedido;
    t.Tipo = pedido.tipoPedido;
    t.CodEmpresa = pedido.codEmpresa;
    if (soEntrega)
        t.Selecao = QStringLiteral("Entrega");
    return entregas::FImprimeEntrega(conexao, t);
}

void instalaForms()
{
    shell::instalaPerguntaRetentativa();
    shell::instalaEsperaTransmissaoTela();
    shell::instalaAgenda();
    impressao::PCriaTelaImp();
    impressao::instalaRelatoriosShell();
    pdv::instalaImpressoesModelo();
    // The label layouts from the menu: kept once, each opening starts idle at the user's level.
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("TabEtq")] = {
        [](shell::TMenuPrin &menu) -> QWidget * {
            auto *f = new impressao::TFTabEtqConfig(menu.dados().CnCorvane(), &menu);
            f->setObjectName(QStringLiteral("FTabEtqConfig"));
            return f;
        },
        true, true,
        [](QWidget *w) {
            if (auto *f = qobject_cast<impressao::TFTabEtqConfig *>(w)) {
                f->BtCancelClick();
                f->FormShow();
            }
        }};
    seguranca::instalaFormsSeguranca();
    cadastros::instalaFormsCadastros();
    produtos::instalaFormsProdutos();
    clientes::instalaFormsClientes();
    clientes::instalaFormsCreditos();
    // The optical sheet's manufacturer search is the products area's.
    clientes::FPesquisaFabricanteOptica = [](QWidget *pai, db::Conexao &conexao, QString &cod,
                                             QString &desc) {
        const std::optional<produtos::ItemLocalizado> f = produtos::TFFiltroFabr::FEscolhe(pai, &conexao);
        cod = f ? f->codigo : QString();
        desc = f ? f->descricao : QString();
        return f.has_value();
    };
    // "Recei&tas" of the client register shows the prescriptions area's list.
    clientes::FConsultaReceitasCliente = [](QWidget *pai, db::Conexao &conexao, const QString &cod) {
        receitas::TColReceitas receitas;
        receitas.PLocalizaReceitas(conexao, {QStringLiteral("CODCLIENTE")}, {cod});
        return !receitas.vazia() && receitas::TFormReceitas::FConsultaReceitasCliente(conexao, cod, pai);
    };
    fornecedores::instalaFormsFornecedores();
    estoque::instalaFormsEstoque();
    posto::instalaFormsPosto();
    relatorios::instalaFormsRelatoriosPosto();
    relatorios::instalaFormsRelatoriosCupons();
    relatorios::instalaFormsRelatoriosGerencia();
    relatorios::instalaFormsRelatoriosFinanceiros();
    relatorios::instalaFormsFluxoCaixa();
    relatorios::instalaFormsGerador();
    relatorios::consultas::instalaCamposFiltros();
    // "&Baixar Abastecimento": the picker of the invoicing's pump fills sits above the station.
    faturamento::instalaBaixaAbastecimentos();
    entregas::instalaFormsEntregas();
    receitas::instalaFormsReceitas();
    pdv::instalaFormsPdv();
    compras::instalaFormsCompras();
    // "NF-e" of the purchase entry: the supplier's NF-e mapped and handed to the entry; "&Transferência (n)":
    // a sister branch's transfer invoice received the same way.
    compras::instalaImportacaoNFeEntrada();
    compras::instalaRecebimentoTransferenciasEntrada();
    // "Gerar Arquivo &Sintegra / GAM-57" and the tool button "Sintegra": one run form, kept once.
    for (const QString &item : {QStringLiteral("Sintegra"), QStringLiteral("SBSintegra")}) {
        shell::TMenuPrin::formsDoMenu()[item] = cadastros::formDoMenu<sintegra::TFGeraSintegra>();
    }
    // "Gerar Arquivo &Inciso XII": the product file of the tax authority.
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("Inciso")] =
        cadastros::formDoMenu<fiscal::TFArqIncisoXII>();
    // "&Acerta Relatório Gerencial": the coupons' movement date by Z reading (level "2" at least).
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("AcRedZ")] = cadastros::formDoMenu<fiscal::TFAcertaRedZ>();
    // "Termo de Abertura/Encerramento" of the LMC reports: the book's number read on the main connection.
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("TermoAE")] = {[](shell::TMenuPrin &menu) -> QWidget * {
        auto *f = new fiscal::TFrmAbertFecham;
        f->PInicializa(menu.dados().CnCorvane());
        return f;
    }};
    // "Atualiza base de dados" of the utilities: the update steps' states, their run and the report of
    // failures.
    dbupdate::instalaFormAtualizaBD();
    // "&Inutilização de NF-e" of the NF-e menu: kept once, for the current branch.
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("InutNFe")] = {
        [](shell::TMenuPrin &menu) -> QWidget * {
            return new nfe::TFInutilizacaoNFe(menu.dados().CnCorvane(), shell::sessaoAtual().CodEmpresaAtual,
                                              &menu);
        },
        true, true,
        [](QWidget *w) {
            if (auto *f = qobject_cast<nfe::TFInutilizacaoNFe *>(w))
                f->limpa();
        }};
    // "&Configuração da NF-e" of the NF-e menu: the branches' certificates and the states' addresses.
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("ConfNFe")] =
        cadastros::formDoMenu<nfe::TFConfiguracaoNFe>();
    // "&Digitação/Emissão de Nf": the order/NF entry.
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("DigEmiNf")] =
        cadastros::formDoMenu<faturamento::TFDigEmNf>();
    // The entry's "&Faturar" and option "L" open the invoicing form on its order.
    faturamento::TFFatura::instala();
    // "Ped.p/ &Vend." prints the orders of the period by the order layout.
    faturamento::instalaImpressoesFaturamento();
    // Its OK runs the invoicing transaction, which prints through the print prompt after the commit.
    instalaPosFaturamento();
    faturamento::TFFatura::executaFaturamento() = [] { return &faturamento::ExecucaoFatura::programa(); };
    // "&Cancela Faturamento": the billing cancellation's form.
    faturamento::TFCancFat::instala();
    // "Emissã&o de NF": the invoice of several closed orders.
    faturamento::TFNfVarPedPosto::instala();
    // Its "&Fatura" prints the run's invoices on the pre-printed form.
    instalaImpressaoVariosPedidos();
    // "&Transmissão NF-e em Contingência" of the NF-e menu.
    nfe::TFTransmContNFe::instala();
    // The NF settings' "Pra&zos que não geram boletos".
    faturamento::TFModNF::prazosSemBoletoInstalado() = [](QWidget *, db::Conexao &conexao) {
        boletos::TFPrazosnaogerarboletos::instancia(conexao).executa();
    };
    static EntradaPedidoPdv entradaPedido;
    pdv::servicosPdv().entrada = &entradaPedido;
    // The order screen's BtIncluiClie opens the one client register.
    pdv::servicosPdv().cadastroClientes = [] {
        shell::janelaUnica<clientes::TFCadClie>([] { return new clientes::TFCadClie; })->mostra();
    };
    // The order screen's "&Entrega": the plan the deliveries face keeps, edited on its screen.
    pdv::servicosPdv().defineEntrega = [](QWidget *pai, db::Conexao &conexao,
                                          const pdv::DadosEntregaPdv &dados, const QString &codOrc,
                                          const QString &codEmpresaOrc) {
        entregas::TDefineEntrega &plano = planoEntregaPdv();
        plano.PCarregaEntrega(conexao, dadosEntrega(dados), codOrc, codEmpresaOrc,
                              shell::sessaoAtual().dataMovimento());
        entregas::TFDefineEntrega tela(conexao, plano, pai);
        tela.hoje = shell::sessaoAtual().dataMovimento();
        tela.exec();
    };
    // The sale closing's delivery tickets, printed after its commit when the plans ask for them.
    pdv::impressoesPedido().ticketsEntrega = &imprimeTicketsEntregaPdv;
    // "Recei&tas": the prescriptions the face keeps for the order, keyed on their screen.
    pdv::servicosPdv().digitaReceitas = [](QWidget *pai, db::Conexao &conexao,
                                           const pdv::EntradaReceitasPdv &e) {
        ReceitasPdv &r = receitasPdv();
        receitas::ParametrosDigitacao p;
        p.codVendedor = e.codVendedor;
        p.codCliente = e.codCliente;
        p.codPedido = e.codPedido;
        p.codEmpresa = e.codEmpresa;
        p.modo = e.modo;
        p.nivelAcesso = e.nivelAcesso;
        p.movimento = shell::sessaoAtual().dataMovimento();
        p.anoBase = shell::sessaoAtual().AnoBase;
        for (const pdv::ItemPedido &i : e.itens)
            p.itens.push_back(
                {i.codProd, i.descricao, i.textoGrade.isEmpty() ? i.codGrade : i.textoGrade, i.quantidade});
        receitas::TColReceitas excluidas;
        r.lista = receitas::TFormReceitas::FDigitaReceitas(conexao, r.lista, p, &excluidas, pai);
        for (const receitas::ReceitaPtr &x : r.lista.itens())
            if (!r.digitadas.FLocaliza(x->Codigo, x->CodEmpresa))
                r.digitadas.PAdiciona(x);
        for (const receitas::ReceitaPtr &x : excluidas.itens())
            if (!r.excluidas.FLocaliza(x->Codigo, x->CodEmpresa))
                r.excluidas.PAdiciona(x);
    };
}

} // namespace app
