#include "FinalizacaoTela.h"

#include "AutorizacaoPagamento.h"
#include "ConfigEntProd.h"
#include "EntProd.h"
#include "LivrosFiscaisTela.h"
#include "LivrosIpi.h"
#include "PaginaItens.h"
#include "RevisaoPrecos.h"
#include "purchases/entrada/CustoEntrada.h"
#include "purchases/entrada/FinalizacaoEntrada.h"
#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/OpcoesEntrada.h"
#include "purchases/entrada/TotaisEntrada.h"
#include "purchases/entrada/Transferencias.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/EscolheConta.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/Rateio.h"

#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

namespace compras {

namespace {

using shell::ModoTela;

// The book page of a form, made the first time the finalisation needs it.
PaginaLivrosFiscais *paginaLivros(TFEntProd &form)
{
    QWidget *pagina = form.PageEntProd->widget(2);
    if (!pagina)
        return nullptr;
    if (auto *p = dynamic_cast<PaginaLivrosFiscais *>(
            pagina->findChild<QWidget *>(QStringLiteral("PaginaLivrosFiscais"))))
        return p;
    auto *p = new PaginaLivrosFiscais(pagina);
    QPointer<TFEntProd> dono(&form);
    p->aoCancelar = [dono] {
        if (!dono)
            return;
        dono->entrada().paginaLivrosVisivel = false;
        dono->entrada().pagina = PaginaEntrada::Itens;
        dono->aplica();
    };
    return p;
}

// PVoltaPrimeiraFicha: the header page in the state the header's mode asks for (an inclusion goes on with a
// new entry), the transfer button's count read again.
void voltaAoCabecalho(TFEntProd &form)
{
    EntradaProdutos &e = form.entrada();
    const ModoTela modo = e.modoCab;
    e.modoItem = ModoTela::Nenhum;
    // The header page first, so that hiding the book page does not move to the items.
    e.pagina = PaginaEntrada::Cabecalho;
    form.PageEntProd->setCurrentIndex(0);
    e.paginaLivrosVisivel = false;
    e.defineTexto(QStringLiteral("btTransferencia"), FLegendaTransferencia(FContaNotasTransferencia(
                                                         form.conexao(), e.sessao().CodEmpresaAtual)));
    e.PHabilitaOpcao();
    form.aplica();
    if (modo == ModoTela::Inclusao)
        form.BtIncClick();
}

// The unit run again while it stops at a question or an account to pick.
template <class Unidade>
ResultadoFinalizacao respondendo(TFEntProd &form, shell::Respostas &respostas, Unidade &&u)
{
    for (;;) {
        ResultadoFinalizacao r = u();
        if (r.pedidoConta) {
            const std::optional<QString> conta = shell::FEscolheContaPorLista(form.conexao(), *r.pedidoConta);
            if (!conta)
                return ResultadoFinalizacao{};
            respostas.escolhe(r.pedidoConta->chave(), conta);
            continue;
        }
        if (!shell::respondePergunta(r.recusa, respostas))
            return r;
    }
}

void depoisDeFinalizar(TFEntProd &form, const ResultadoFinalizacao &r);

void confirmaLivros(TFEntProd &form)
{
    PaginaLivrosFiscais *p = paginaLivros(form);
    shell::Respostas respostas;
    const LivrosEntrada livros = p->le();
    const ResultadoFinalizacao r = respondendo(form, respostas, [&] {
        return FConfirmaLivrosFiscais(form.conexao(), form.entrada(), livros, respostas);
    });
    if (r.recusa) {
        shell::mostraRecusa(&form, r.recusa);
        if (r.recusa.campo == QLatin1String("ValorContabil"))
            p->ValorContabil->setFocus();
        else if (r.recusa.campo == QLatin1String("ValorContabilIPI") && p->ipi)
            p->ipi->ValorContabilIPI->setFocus();
        return;
    }
    if (r.destino != DestinoFinalizacao::Nenhum)
        depoisDeFinalizar(form, r);
}

void mostraLivros(TFEntProd &form, const LivrosEntrada &livros)
{
    PaginaLivrosFiscais *p = paginaLivros(form);
    if (!p)
        return;
    QPointer<TFEntProd> dono(&form);
    p->aoConfirmar = [dono] {
        if (dono)
            confirmaLivros(*dono);
    };
    EntradaProdutos &e = form.entrada();
    e.paginaLivrosVisivel = true;
    e.pagina = PaginaEntrada::LivrosFiscais;
    form.aplica();
    form.PageEntProd->setCurrentIndex(2);
    p->mostra(livros);
}

void depoisDeFinalizar(TFEntProd &form, const ResultadoFinalizacao &r)
{
    shell::mostraAvisos(r.avisos);
    EntradaProdutos &e = form.entrada();
    const ChaveEntrada k = FChaveEntrada(e);
    if (r.rateioCentroCusto) {
        const auto cab = FMontaSqlNfEntrC(form.conexao(), k.codEmpresa, k.codFornec, k.numeroNf);
        shell::TfrmRateio rateio(form.conexao(), &form);
        rateio.PCarregaDocumentoPagar(k.codEmpresa, QStringLiteral("NF"), k.numeroNf, k.codFornec,
                                      cab.vazio() ? QString() : cab.primeira().texto(u"NUMORD").trimmed());
        rateio.exec();
    }
    POfereceAutorizacoes(&form, form.conexao(), e);
    if (r.destino == DestinoFinalizacao::RevisaoPrecos) {
        TRevisaoPrecos revisao(form.conexao(), e.sessao(), r.precos, e.parametros().decimaisValor, &form);
        revisao.exec();
    }
    voltaAoCabecalho(form);
}

} // namespace

void instalaFinalizacaoEntrada()
{
    instalaCustoEntrada();
    instalaConfigEntProd();
    PaginaItens::finalizaEntrada() = [](TFEntProd &form) -> shell::Recusa {
        shell::Respostas respostas;
        const ResultadoFinalizacao r = respondendo(
            form, respostas, [&] { return FFinalizaEntrada(form.conexao(), form.entrada(), respostas); });
        if (r.recusa)
            return r.recusa;
        switch (r.destino) {
        case DestinoFinalizacao::Nenhum:
            break;
        case DestinoFinalizacao::LivrosFiscais:
            mostraLivros(form, r.livros);
            break;
        case DestinoFinalizacao::Cabecalho:
        case DestinoFinalizacao::RevisaoPrecos:
            depoisDeFinalizar(form, r);
            break;
        }
        return {};
    };
}

} // namespace compras
