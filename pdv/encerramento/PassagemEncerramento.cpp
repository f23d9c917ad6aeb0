#include "PassagemEncerramento.h"

#include "pdv/EntradaItem.h"
#include "pdv/encerramento/PortaEncerramento.h"
#include "registers/AcessoCadastros.h"
#include "security/SenhaLiberacao.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

TotaisEncerramento FTotaisEncerramento(const std::vector<Decimal> &totaisLinhas,
                                       const DescontoPedido &desconto, const Decimal &frete,
                                       const Decimal &taxaAumento, bool naoInsereFrete)
{
    TotaisEncerramento t;
    Decimal soma;
    const Decimal perc = FDesconto(totaisLinhas, desconto, 2, &soma);
    t.descontoCalculado = shell::FArredonda(2, soma * perc / Decimal(100));
    t.totalVenda = soma - t.descontoCalculado;
    if (!naoInsereFrete)
        t.totalVenda += frete + taxaAumento * frete / Decimal(100);
    t.totalGeral = t.totalVenda + t.descontoCalculado;
    return t;
}

TotaisEncerramento FTotaisEncerramento(const PedidoBalcao &pedido, bool naoInsereFrete)
{
    std::vector<Decimal> totais;
    for (const ItemPedido &i : pedido.itens)
        totais.push_back(i.total());
    DescontoPedido d;
    d.descontoTipoVenda = pedido.descontoTipoVenda;
    d.percentual = pedido.percDescontoVenda;
    d.valor = pedido.vlrDescontoVenda;
    d.descPromocaoOrc = pedido.orcamento.descPromocaoOrc;
    return FTotaisEncerramento(totais, d, pedido.freteVenda, pedido.taxaAumento, naoInsereFrete);
}

LinhasEncerramento FChecaLinhasEncerramento(IConsultaProdutos &consulta, const std::vector<ItemPedido> &itens,
                                            bool validarMultiplos, bool permiteLoteNoPdv)
{
    LinhasEncerramento r;
    std::vector<std::optional<ProdutoPdv>> produtos;
    for (const ItemPedido &i : itens)
        produtos.push_back(i.codProd.trimmed().isEmpty() ? std::nullopt : consulta.porCodigo(i.codProd));
    if (validarMultiplos)
        for (std::size_t n = 0; n < itens.size(); ++n)
            if (produtos[n] && !FQuantidadeMultipla(itens[n].quantidade, produtos[n]->multiplo)) {
                r.texto = QStringLiteral("Quantidade não é múltiplo do produto ") + itens[n].codProd +
                          QStringLiteral(".");
                r.campo = QStringLiteral("GridPDV");
                r.linha = int(n);
                return r;
            }
    for (std::size_t n = 0; n < itens.size(); ++n) {
        if (!produtos[n])
            continue;
        shell::Recusa recusa = FRecusaControleSerie(produtos[n]->controleSerie);
        if (!recusa.recusada())
            recusa = FRecusaControleLote(produtos[n]->controleLote, permiteLoteNoPdv);
        if (recusa.recusada()) {
            static_cast<shell::Recusa &>(r) = recusa;
            r.linha = int(n);
            return r;
        }
    }
    return r;
}

bool FVendaAPrazo(db::Conexao &conexao, const QString &codPrazo)
{
    const QString prazo = codPrazo.trimmed();
    // Without a term the screen's terms stand on the cash term: only its instalments count.
    const std::optional<cadastros::CondicaoPrazos> cp =
        cadastros::FCondicaoPrazos(conexao, prazo.isEmpty() ? kCodPrazoAVista : prazo);
    if (!cp)
        return false;
    return (!prazo.isEmpty() && cp->somaPrazos >= 1) || cp->numParcelas >= 1;
}

namespace {

using shell::TipoMensagem;

LimiteEncerramento recusa(const QString &texto, TipoMensagem tipo, AcaoLimiteEncerramento acao,
                          const QString &campo = {})
{
    LimiteEncerramento r;
    r.texto = texto;
    r.tipo = tipo;
    r.acao = acao;
    r.campo = campo;
    return r;
}

// Whether the order from a quote is on a term the limit leaves alone: agreements or sale type 3.
bool prazoSemLimite(db::Conexao &conexao, const EntradaLimiteEncerramento &e)
{
    if (!e.prazoVisivel || e.codPrazo.trimmed().isEmpty() || !e.pedidoDeOrcamento)
        return false;
    const std::vector<cadastros::VendaDaCondicao> cp =
        cadastros::FVendaDasCondicoes(conexao, e.codPrazo.trimmed(), e.codPrazo.trimmed());
    if (cp.empty())
        return false;
    return cp.front().utilizaConvenio.trimmed().toUpper() == u"S" || cp.front().tipoVenda == 3;
}

} // namespace

LimiteEncerramento FChecaLimiteEncerramento(db::Conexao &conexao, const shell::Sessao &sessao,
                                            const EntradaLimiteEncerramento &e)
{
    const QString regra = e.checaLimiteCliente.trimmed().toUpper();
    if (regra != u"S" && regra != u"P")
        return {};
    const QString cliente = e.codCliente.trimmed().isEmpty()
                                ? QStringLiteral("00000000")
                                : shell::FZeroEsquerda(e.codCliente.trimmed(), 8);
    const db::Resultado proc =
        conexao.consultar(QStringLiteral("SELECT PLIMITE, PCREDITO FROM PCREDITODISPONIVEL(:E, :C)"),
                          {{QStringLiteral("E"), shell::FZeroEsquerda(sessao.CodEmpresaAtual.trimmed(), 2)},
                           {QStringLiteral("C"), cliente}});
    const Decimal limite =
        proc.vazio() ? Decimal() : shell::FArredonda(2, Decimal::doDouble(proc.primeira().real(u"PLIMITE")));
    const Decimal credito =
        proc.vazio() ? Decimal() : shell::FArredonda(2, Decimal::doDouble(proc.primeira().real(u"PCREDITO")));

    LimiteEncerramento aceito;
    const bool senhaCerta =
        !e.senhaLiberacao.isEmpty() && seguranca::FConfereSenhaLiberacao(conexao, e.senhaLiberacao);
    bool liberado = e.liberado || senhaCerta;
    // A remote request pending: the release password, or the manager's approval of this request.
    if (e.liberacaoRemota.pedida() && !liberado) {
        const ConsultaLiberacaoRemota remota = ChecaLibRemota(conexao, e.liberacaoRemota);
        if (!remota.aprovada)
            return recusa(QStringLiteral("Senha inválida."), TipoMensagem::Aviso,
                          AcaoLimiteEncerramento::FocaSenha, QStringLiteral("SenhaLib"));
        if (!remota.mensagem.isEmpty())
            aceito.avisa(remota.mensagem, TipoMensagem::Informacao);
        aceito.liberadoRemoto = true;
        liberado = true;
    }
    if (prazoSemLimite(conexao, e))
        return aceito;
    if (limite <= Decimal() || e.totalGeral <= credito)
        return aceito;
    const QString cabeca =
        QStringLiteral("O valor deste documento ultrapassou o limite de crédito do cliente");
    const QString resto =
        u'"' + e.codCliente.trimmed() + QStringLiteral(" - ") + e.nomeCliente.trimmed() + u'"' + u'.' +
        u'\r' + QStringLiteral("Seu limite total é de R$ ") + limite.texto(2, u',') + u'.' + u'\r' +
        QStringLiteral("Seu limite disponível é de R$ ") + credito.texto(2, u',') + u'.' + u'\r';
    if (regra == u"S") {
        if (liberado)
            return aceito;
        return recusa(
            cabeca + u'\r' + resto +
                QStringLiteral("Informe a senha de liberação ou utilize a forma de pagamento à vista."),
            TipoMensagem::Informacao, AcaoLimiteEncerramento::MostraLiberacao, QStringLiteral("SenhaLib"));
    }
    return recusa(cabeca + resto + QStringLiteral("O sistema não irá gerar este documento."),
                  TipoMensagem::Informacao, AcaoLimiteEncerramento::CancelaPedido);
}

void PTrocaClientePrazoEncerramento(DadosEncerramento &d, const QString &codCliente,
                                    const QString &nomeCliente, const QString &codPrazo,
                                    const QString &nomePrazo)
{
    const QString cliente = codCliente.trimmed();
    d.codCliente = cliente;
    d.nomeCliente = nomeCliente;
    d.chave.codCliente = cliente.isEmpty() ? QStringLiteral("00000000") : shell::FZeroEsquerda(cliente, 8);
    d.pedido.cabecalho.codCliente = cliente;
    d.pedido.cabecalho.nomeCliente = nomeCliente;
    if (!codPrazo.trimmed().isEmpty()) {
        d.codPrazo = codPrazo.trimmed();
        d.nomePrazo = nomePrazo;
        d.pedido.cabecalho.codPrazo = d.codPrazo;
    }
    if (d.recebeClientePrazo)
        d.recebeClientePrazo(d);
}

} // namespace pdv
