#include "billing/boletos/ui/EmissaoBoletas.h"

#include "billing/boletos/ui/EscolhaBancoBoleta.h"
#include "billing/boletos/ui/PaginaBoleto.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TelaImp.h"
#include "shell/nucleo/Mensagens.h"

#include <QPushButton>
#include <QTimer>

namespace boletos {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// The run's messages at once, its pages kept for one preview or job at the end.
class SaidaTela : public SaidaBoletas
{
public:
    void avisa(const shell::Aviso &a) override
    {
        const bool info = a.tipo == shell::TipoMensagem::Informacao;
        shell::mostraMensagem(a.tipo, a.titulo.isEmpty() ? S(info ? "Informação" : "Atenção") : a.titulo,
                              a.texto);
    }
    void boleto(const TFBoletaPersonal &p) override { paginas << p; }
    QList<TFBoletaPersonal> paginas;
};

// The shared report key the printer settings work on, cleared however the run ends.
struct ChaveRelatorio
{
    explicit ChaveRelatorio(const QString &chave) { impressao::estadoImpressao().RelatorioImpressao = chave; }
    ~ChaveRelatorio() { impressao::estadoImpressao().RelatorioImpressao.clear(); }
};

// The print prompt titled for bank boletos, its settings button off (their pages are not text).
QString perguntaDestino()
{
    impressao::TTelaImp *tela = impressao::TelaImp();
    const QString titulo = tela->windowTitle();
    tela->setWindowTitle(S("Boleta Bancária - ") + titulo);
    // the prompt enables its buttons when shown
    QTimer::singleShot(0, tela, [tela] { tela->BtConfigurar->setEnabled(false); });
    tela->exec();
    tela->BtConfigurar->setEnabled(true);
    tela->setWindowTitle(titulo);
    return impressao::estadoImpressao().OpcaoImpressao;
}

} // namespace

EntregaBoletas &entregaBoletas()
{
    static EntregaBoletas entrega = [](const QList<TFBoletaPersonal> &paginas, bool visualiza, QWidget *pai) {
        if (visualiza)
            visualizaBoletas(paginas, pai);
        else
            imprimeBoletas(paginas);
    };
    return entrega;
}

void PImprimeBoletaBancaria(db::Conexao &conexao, const shell::Sessao &sessao, const ParametrosBoletas &p,
                            const PedidoBoletas &pedido, const BancoEscolhido &b, bool &gerandoBoletos,
                            const LeCliente &leCliente, QWidget *pai)
{
    const shell::Recusa r = FConfereParamRem(conexao, pedido.codEmpresa, b);
    if (r.recusada()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Atenção"), r.texto);
        return;
    }
    const QString opcao = perguntaDestino();
    if (opcao == QLatin1String("C"))
        return;
    SaidaTela saida;
    // the form stays open while the pages are previewed or printed too
    const auto entrega = [&] {
        struct Guarda
        {
            bool &f;
            ~Guarda() { f = false; }
        } guarda{gerandoBoletos};
        gerandoBoletos = true;
        if (!saida.paginas.isEmpty())
            entregaBoletas()(saida.paginas, opcao == QLatin1String("V"), pai);
    };
    try {
        PImprimeBoletaBancaria(conexao, sessao, p, pedido, b, leCliente, saida, gerandoBoletos);
    } catch (...) {
        entrega();
        throw;
    }
    entrega();
}

void PImprimeBoletaPreImpressa(db::Conexao &conexao, const ParametrosBoletas &p, const PedidoBoletas &pedido,
                               const QString &carteira, const QString &codBanco, const LeCliente &leCliente)
{
    const QString chave = S("BOLEMNF");
    ChaveRelatorio guarda(chave);
    const std::vector<TituloBoleta> titulos = FTitulosPreImpresso(conexao, p, pedido);
    if (titulos.empty())
        return;
    SaidaTela saida;
    impressao::FExecutaRelatorioTexto(
        conexao, chave,
        [](impressao::TPrintFast &pf) {
            pf.PageHeader = false;
            pf.PageWidth = 136;
        },
        [&](impressao::TPrintFast &pf) {
            for (const PassoPreImpresso &passo : FMontaBoletasPreImpressas(
                     conexao, p, pedido, titulos, carteira, codBanco, leCliente, saida)) {
                impressao::PPulaLinhas(pf, passo.linhas);
                if (!passo.texto.isEmpty())
                    pf.PEscreve(passo.texto, passo.coluna, false);
            }
        },
        false);
}

void PEmiteBoletas(db::Conexao &conexao, const shell::Sessao &sessao, const PedidoBoletas &pedido,
                   bool &gerandoBoletos, const LeCliente &leCliente, QWidget *pai)
{
    gerandoBoletos = false;
    const ParametrosBoletas p = FCarregaParametrosBoletas(conexao);
    const OfertaBoletas oferta = FOfertaBoletas(conexao, p, pedido);
    if (oferta.acao == OfertaBoletas::Acao::Aviso)
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Atenção"), oferta.aviso);
    if (oferta.acao != OfertaBoletas::Acao::EscolheBanco)
        return;
    BancoEscolhido b;
    {
        TfEscolhaBancoBoleta escolha(conexao, pedido.codEmpresa, pai);
        if (!escolha.FEscolheBanco(b.codBanco, b.agencia, oferta.modo, b.modelo, b.carteira, b.noConvenio,
                                   b.variacaoCarteira, b.conta))
            return;
    }
    if (oferta.modo == 0) {
        PImprimeBoletaBancaria(conexao, sessao, p, pedido, b, gerandoBoletos, leCliente, pai);
        return;
    }
    if (!FExisteCadBolC(conexao, b.codBanco)) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, S("Informação"), FMsgSemTabulacao(b.codBanco));
        return;
    }
    PImprimeBoletaPreImpressa(conexao, p, pedido, b.carteira, b.codBanco, leCliente);
}

} // namespace boletos
