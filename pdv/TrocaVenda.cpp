#include "pdv/TrocaVenda.h"
#include "orders/Pedidos.h"

#include "pdv/PedidoBalcao.h"
#include "shell/db/EscopoTransacao.h"

#include "clients/AcessoCliente.h"
#include "products/LocalizaPorChave.h"
#include "products/Produto.h"
#include "security/HashSenha.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/MvGeral.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace pdv {

using shell::Recusa;

namespace {

PassoTroca passo(ColunaTroca proxima)
{
    PassoTroca p;
    p.proxima = proxima;
    return p;
}

PassoTroca recusa(const QString &texto, ColunaTroca coluna, bool limpa = true)
{
    PassoTroca p;
    p.texto = texto;
    p.proxima = coluna;
    p.limpaCampo = limpa;
    return p;
}

QString filialDa(const shell::Sessao &s)
{
    return shell::FZeroEsquerda(s.CodEmpresaAtual.trimmed(), 2);
}

} // namespace

QString LinhaTroca::textoGrade() const
{
    if (codGrade.isEmpty())
        return {};
    return codGrade + QStringLiteral(" - ") + descGrade;
}

ParametrosTroca FCarregaParametrosTroca(db::Conexao &conexao)
{
    ParametrosTroca p;
    p.controleSerie =
        shell::FParametroSim(conexao, QStringLiteral("PARAFAT"), QStringLiteral("CONTROLESERIE"));
    p.mexerPreco =
        shell::FParametroSim(conexao, QStringLiteral("PARAFAT"), QStringLiteral("MEXERPRECOTROCA"));
    p.precoAtual =
        shell::FParametroSim(conexao, QStringLiteral("PARAPDV"), QStringLiteral("PRECOTROCAATUAL"));
    p.hashSenha = shell::FValorParametro(conexao, QStringLiteral("PARACAD"), QStringLiteral("SENHATROCAHASH"))
                      .trimmed();
    p.precoPorFilial =
        shell::FValorParametro(conexao, QStringLiteral("PARAFAT"), QStringLiteral("PRECOPORFILIAL"));
    return p;
}

ModeloTroca::ModeloTroca(db::Conexao &conexao, const shell::Sessao &sessao, ParametrosTroca parametros,
                         ContextoTroca contexto)
    : m_c(conexao), m_sessao(sessao), m_p(std::move(parametros)), m_ctx(std::move(contexto))
{
    m_vlrPedido = m_ctx.doEncerramento ? m_ctx.totalVenda - m_ctx.valorPago : m_ctx.totalGeral;
}

Recusa ModeloTroca::PMostraTroca(const EstadoTroca &atual)
{
    if (!atual.vendaComTroca)
        return {};
    try {
        m_comTroca = true;
        const CabecalhoTroca &h = atual.matriz.cabecalho;
        codPedido = h.codPedidoOriginal.trimmed();
        codCliente = h.codCliente;
        codVendedor = h.codVendedor;
        dataPedido = QDate::fromString(h.dataPedido, QStringLiteral("dd/MM/yyyy"));
        if (const auto cli = clientes::leCliente(m_c, codCliente))
            nomeCliente = cli->nome;
        const db::Resultado v =
            m_c.consultar(QStringLiteral("SELECT NOME FROM VENDEND WHERE CODVENDEDOR = :V"),
                          {{QStringLiteral("V"), codVendedor}});
        nomeVendedor = v.vazio() ? QString() : v.primeira().texto(u"NOME");
        semPedido = codPedido.isEmpty();
        if (!codPedido.isEmpty()) {
            // The discount and commission of the exchange order already stored for that sale.
            const db::Resultado t = m_c.consultar(
                QStringLiteral(
                    "SELECT FIRST 1 C.COMISSAO, C.DESCONTOVLR, C.DESCONTOPERC FROM PEDIDOC C WHERE "
                    "C.CODEMPRESA = :F AND C.TIPOPEDIDO = '55' AND C.CODPEDIDOORIGINAL = :P"),
                {{QStringLiteral("F"), filialDa(m_sessao)}, {QStringLiteral("P"), codPedido}});
            const db::Resultado s = m_c.consultar(
                QStringLiteral(
                    "SELECT SUM(QUANTIDADE * PRECOUNIT) AS T FROM PEDIDOI WHERE CODEMPRESA = :F AND "
                    "TIPOPEDIDO = '55' AND CODPEDIDO = :P"),
                {{QStringLiteral("F"), filialDa(m_sessao)}, {QStringLiteral("P"), codPedido}});
            const Decimal total = s.vazio() ? Decimal() : s.primeira().decimal(u"T");
            if (!t.vazio()) {
                comissao = t.primeira().decimal(u"COMISSAO");
                percDesconto = total.zero() ? Decimal()
                                            : t.primeira().decimal(u"DESCONTOVLR") * Decimal(100) / total +
                                                  t.primeira().decimal(u"DESCONTOPERC");
            }
        }
        m_linhas.clear();
        for (const ItemMatrizTroca &i : atual.matriz.itens()) {
            LinhaTroca l;
            l.codProd = i.codProd;
            l.codGrade = i.codGrade;
            l.quantidade = i.quantidade;
            l.preco = i.precoUnit;
            l.temQuantidade = l.temPreco = true;
            l.numSerie = i.numSerie;
            if (const auto p = produtos::FLeProduto(m_c, i.codProd)) {
                l.descricao = p->descricao;
                l.serie = p->controleSerie.trimmed().toUpper() == u"S";
            }
            const db::Resultado g =
                m_c.consultar(QStringLiteral("SELECT DESCRICAO FROM GRADE WHERE CODGRADE = :G"),
                              {{QStringLiteral("G"), i.codGrade}});
            l.descGrade = i.codGrade == u"0000" ? QStringLiteral("GRADE PADRÃO")
                          : g.vazio()           ? QString()
                                                : g.primeira().texto(u"DESCRICAO").trimmed();
            m_linhas.push_back(l);
        }
        m_linhas.emplace_back();
        if (m_ctx.doEncerramento) {
            m_valorLembrado = vlrTroca();
            m_ctx.desconto -= m_valorLembrado;
            // The closing's amount to pay already has the exchange off: the order is shown without it.
            Decimal aPagar = m_ctx.totalGeral - m_ctx.desconto + m_ctx.acrescimo;
            if (aPagar.negativo())
                aPagar = Decimal();
            m_vlrPedido = aPagar - m_ctx.valorPago;
        }
    } catch (const std::exception &e) {
        return Recusa::de(QStringLiteral("Ocorreu um erro ao carregar os dados da troca:\r") +
                          QString::fromUtf8(e.what()));
    }
    return {};
}

Recusa ModeloTroca::FEscolhePedido(const QString &numero)
{
    if (numero.trimmed().isEmpty())
        return {};
    const QString n = shell::FZeroEsquerda(numero.trimmed(), 8);
    const QString filial = filialDa(m_sessao);
    auto falha = [this](const QString &texto) {
        codPedido.clear();
        return Recusa::de(texto, QStringLiteral("CodPedido")).limpando();
    };
    if (!m_c.consultar(
                QStringLiteral("SELECT FIRST 1 1 FROM PEDIDOC WHERE CODEMPRESA = :F AND TIPOPEDIDO = '55' "
                               "AND CODPEDIDOORIGINAL = :P"),
                {{QStringLiteral("F"), filial}, {QStringLiteral("P"), n}})
             .vazio())
        return falha(QStringLiteral("Atenção: Tentando fazer a troca de um pedido já trocado."));
    const std::optional<db::Linha> r = pedidos::FLeCabecalho(
        m_c, {filial, QStringLiteral("55"), n},
        {QStringLiteral("CODCLIENTE"), QStringLiteral("CODVENDEDOR"), QStringLiteral("DATAPEDIDO"),
         QStringLiteral("FATURADO"), QStringLiteral("CODPEDIDOVENDA"), QStringLiteral("COMISSAO"),
         QStringLiteral("DESCONTOVLR"), QStringLiteral("DESCONTOPERC")});
    if (!r)
        return falha(QStringLiteral("Pedido não existente."));
    const db::Linha &v = *r;
    const QString cliente = v.texto(u"CODCLIENTE").trimmed();
    const bool semCliente = m_ctx.codCliente.trimmed().isEmpty();
    if (!semCliente && shell::FZeroEsquerda(m_ctx.codCliente.trimmed(), 8) != cliente)
        return falha(QStringLiteral("O cliente da troca deve ser o mesmo da venda!"));
    if (v.texto(u"FATURADO").trimmed() != u"S")
        return falha(
            QStringLiteral("Pedido não faturado! Não é permitido fazer troca de um pedido não faturado."));
    if (!v.texto(u"CODPEDIDOVENDA").trimmed().isEmpty())
        return falha(
            QStringLiteral("Atenção: Este pedido que você digitou é apenas para controle\rinterno do "
                           "Sistema para a troca de mercadorias."));
    if (semCliente) {
        m_ctx.codCliente = cliente;
        m_clienteDaVenda = true;
    }
    codPedido = n;
    codCliente = cliente;
    codVendedor = v.texto(u"CODVENDEDOR");
    dataPedido = v.data(u"DATAPEDIDO");
    if (const auto cli = clientes::leCliente(m_c, cliente))
        nomeCliente = cli->nome;
    const db::Resultado vend =
        m_c.consultar(QStringLiteral("SELECT NOME FROM VENDEND WHERE CODVENDEDOR = :V"),
                      {{QStringLiteral("V"), codVendedor}});
    nomeVendedor = vend.vazio() ? QString() : vend.primeira().texto(u"NOME");
    const db::Resultado s = m_c.consultar(
        QStringLiteral("SELECT SUM(QUANTIDADE * PRECOUNIT) AS T FROM PEDIDOI WHERE CODEMPRESA = :F AND "
                       "TIPOPEDIDO = '55' AND CODPEDIDO = :P"),
        {{QStringLiteral("F"), filial}, {QStringLiteral("P"), n}});
    const Decimal total = s.vazio() ? Decimal() : s.primeira().decimal(u"T");
    percDesconto = (total.zero() ? Decimal() : v.decimal(u"DESCONTOVLR") * Decimal(100) / total) +
                   v.decimal(u"DESCONTOPERC");
    comissao = v.decimal(u"COMISSAO");
    semPedido = false;
    return {};
}

bool ModeloTroca::FSemPedido()
{
    if (!codPedido.isEmpty() || senhaInformada || semPedido)
        return true;
    if (m_p.controleSerie) {
        semPedido = true;
        return true;
    }
    return false;
}

Recusa ModeloTroca::FConfereSenha(const QString &senha)
{
    if (m_p.hashSenha.isEmpty() || !seguranca::FConfereSenha(senha.toUpper(), m_p.hashSenha))
        return Recusa::de(QStringLiteral("Senha inválida!"), QStringLiteral("Senha")).limpando();
    semPedido = true;
    senhaInformada = true;
    return {};
}

std::vector<ModeloTroca::ItemVendido> ModeloTroca::vendidos(const QString &codProd) const
{
    std::vector<ItemVendido> r;
    for (const db::Linha &l : m_c.consultar(
             QStringLiteral("SELECT CODGRADE, SUM(QUANTIDADE) AS Q, MAX(PRECOUNIT) AS P FROM PEDIDOI "
                            "WHERE CODEMPRESA = :F AND TIPOPEDIDO = '55' AND CODPEDIDO = :N AND CODPROD = "
                            ":C GROUP BY CODGRADE ORDER BY CODGRADE"),
             {{QStringLiteral("F"), filialDa(m_sessao)},
              {QStringLiteral("N"), codPedido},
              {QStringLiteral("C"), codProd}}))
        r.push_back({l.texto(u"CODGRADE").trimmed(), l.decimal(u"Q"), l.decimal(u"P")});
    return r;
}

std::optional<ModeloTroca::ItemVendido> ModeloTroca::vendido(const QString &codProd,
                                                             const QString &codGrade) const
{
    for (const ItemVendido &i : vendidos(codProd))
        if (i.codGrade == codGrade)
            return i;
    return std::nullopt;
}

Decimal ModeloTroca::precoAtual(const QString &codProd, const QString &codGrade) const
{
    const db::Resultado g =
        m_c.consultar(QStringLiteral("SELECT PRECOGRADE FROM PRODGRADE WHERE CODPROD = :P AND CODGRADE = :G"),
                      {{QStringLiteral("P"), codProd}, {QStringLiteral("G"), codGrade}});
    if (!g.vazio() && !g.primeira().decimal(u"PRECOGRADE").zero())
        return g.primeira().decimal(u"PRECOGRADE");
    const auto p = produtos::FProdutoVenda(m_c, filialDa(m_sessao), m_p.precoPorFilial, codProd);
    return p ? p->decimal(u"PRECO") : Decimal();
}

Decimal ModeloTroca::comDesconto(const Decimal &preco) const
{
    return shell::FArredonda(2, preco - preco * percDesconto / Decimal(100));
}

PassoTroca ModeloTroca::FProduto(int linha, const QString &codigo)
{
    LinhaTroca &l = m_linhas.at(linha);
    QString cod = codigo.trimmed().toUpper();
    QString chave;
    db::Resultado achado;
    auto limpa = [&](const QString &texto) {
        l = {};
        return recusa(texto, ColunaTroca::Codigo);
    };
    if (cod.isEmpty() ||
        !produtos::FLocalizaProduto(m_c, cod, produtos::FChavesPesquisa(m_c), false, chave, 13, &achado) ||
        achado.vazio())
        return limpa(QStringLiteral("Código não cadastrado !"));
    const db::Linha &p = achado.primeira();
    const QString codProd = p.texto(u"CODPROD").trimmed();
    if (p.texto(u"ATIVO").trimmed() == u"N")
        return limpa(QStringLiteral("Produto Desativado !"));
    if (p.texto(u"PRODBLOQUEADO").trimmed() == u"S")
        return limpa(QStringLiteral("Atenção: Produto Bloqueado Para Venda !"));
    if (comVenda() && vendidos(codProd).empty())
        return limpa(QStringLiteral("Produto não cadastrado para este pedido!"));
    const bool serie = p.texto(u"CONTROLESERIE").trimmed().toUpper() == u"S";
    const bool semGrade = p.inteiro(u"GRADE") < 1;
    if (!serie && semGrade)
        for (int i = 0; i < int(m_linhas.size()); ++i)
            if (i != linha && m_linhas[i].codProd == codProd)
                return limpa(QStringLiteral("Este produto já foi digitado na relação de Troca."));
    l.codProd = codProd;
    l.descricao = p.texto(u"DESCRICAO");
    l.serie = serie;
    l.preco = comDesconto(p.decimal(u"PRECO"));
    l.temPreco = true;
    if (serie) {
        l.quantidade = Decimal(1);
        l.temQuantidade = true;
    }
    if (!semGrade) {
        l.codGrade.clear();
        l.descGrade.clear();
        PassoTroca r = passo(ColunaTroca::Grade);
        r.abreGrades = true;
        return r;
    }
    l.codGrade = QStringLiteral("0000");
    l.descGrade = QStringLiteral("GRADE PADRÃO");
    return completaGrade(linha);
}

QStringList ModeloTroca::FListaGrades(int linha) const
{
    const LinhaTroca &l = m_linhas.at(linha);
    QStringList r;
    const auto produto = produtos::FLeProduto(m_c, l.codProd);
    const bool subgrades = produto && produto->grade == 3;
    const db::Resultado g =
        comVenda()
            ? m_c.consultar(QStringLiteral("SELECT DISTINCT I.CODGRADE, G.DESCRICAO FROM PEDIDOI I LEFT JOIN "
                                           "GRADE G ON G.CODGRADE = I.CODGRADE WHERE I.CODEMPRESA = :F AND "
                                           "I.TIPOPEDIDO = '55' AND I.CODPEDIDO = :N AND I.CODPROD = :C"),
                            {{QStringLiteral("F"), filialDa(m_sessao)},
                             {QStringLiteral("N"), codPedido},
                             {QStringLiteral("C"), l.codProd}})
            : m_c.consultar(
                  QStringLiteral("SELECT P.CODGRADE, G.DESCRICAO FROM PRODGRADE P LEFT JOIN GRADE G "
                                 "ON G.CODGRADE = P.CODGRADE WHERE P.CODPROD = :C"),
                  {{QStringLiteral("C"), l.codProd}});
    for (const db::Linha &x : g) {
        const QString cod = x.texto(u"CODGRADE").trimmed();
        QString desc = x.texto(u"DESCRICAO").trimmed();
        if (subgrades) {
            auto sub = [&](int divisao, const QString &parte) {
                const db::Resultado s = m_c.consultar(
                    QStringLiteral("SELECT DESCRICAO FROM SUBGRADE WHERE DIVISAO = :D AND CODSUBGRADE = :S"),
                    {{QStringLiteral("D"), divisao}, {QStringLiteral("S"), parte}});
                return s.vazio() ? QString() : s.primeira().texto(u"DESCRICAO").trimmed();
            };
            desc = sub(1, cod.left(2)) + u' ' + sub(2, cod.mid(2, 2));
        }
        r << cod + QStringLiteral(" - ") + desc;
    }
    r.sort();
    return r;
}

PassoTroca ModeloTroca::FGrade(int linha, const QString &grade, bool daLista)
{
    LinhaTroca &l = m_linhas.at(linha);
    const QString cod = shell::FZeroEsquerda(grade.trimmed().left(4), 4);
    if (grade.trimmed().isEmpty()) {
        PassoTroca r = passo(ColunaTroca::Grade);
        r.abreGrades = true;
        r.silenciosa = true;
        return r;
    }
    const db::Resultado g = m_c.consultar(
        QStringLiteral("SELECT P.CODGRADE, G.DESCRICAO FROM PRODGRADE P LEFT JOIN GRADE G ON G.CODGRADE = "
                       "P.CODGRADE WHERE P.CODPROD = :C AND P.CODGRADE = :G"),
        {{QStringLiteral("C"), l.codProd}, {QStringLiteral("G"), cod}});
    if (g.vazio()) {
        l.codGrade.clear();
        return recusa(QStringLiteral("Grade não cadastrada para este produto!"), ColunaTroca::Grade);
    }
    for (int i = 0; i < int(m_linhas.size()); ++i)
        if (i != linha && m_linhas[i].codProd == l.codProd && m_linhas[i].codGrade == cod && !l.serie) {
            l.codGrade.clear();
            return recusa(
                daLista ? QStringLiteral("Este produto já foi digitado na relação de Troca.")
                        : QStringLiteral("Esta Grade já foi digitada para este produto na relação de Troca."),
                ColunaTroca::Grade);
        }
    if (comVenda() && !vendido(l.codProd, cod)) {
        l.codGrade.clear();
        return recusa(QStringLiteral("Este produto não existe neste pedido."), ColunaTroca::Grade);
    }
    l.codGrade = cod;
    l.descGrade = g.primeira().texto(u"DESCRICAO").trimmed();
    return completaGrade(linha);
}

PassoTroca ModeloTroca::completaGrade(int linha)
{
    LinhaTroca &l = m_linhas.at(linha);
    if (comVenda() && !vendido(l.codProd, l.codGrade)) {
        const QString cod = l.codGrade;
        l = {};
        (void)cod;
        return recusa(QStringLiteral("Este produto não existe neste pedido."), ColunaTroca::Codigo);
    }
    const auto v = comVenda() ? vendido(l.codProd, l.codGrade) : std::nullopt;
    l.preco = comDesconto(!v || m_p.precoAtual ? precoAtual(l.codProd, l.codGrade) : v->precoUnit);
    l.temPreco = true;
    l.quantidade = l.serie || !v ? Decimal(1) : v->quantidade;
    l.temQuantidade = true;
    if (!l.serie)
        return passo(ColunaTroca::Quantidade);
    return passo(m_p.mexerPreco ? ColunaTroca::Preco : ColunaTroca::Serie);
}

PassoTroca ModeloTroca::FQuantidade(int linha, const QString &texto)
{
    LinhaTroca &l = m_linhas.at(linha);
    if (l.serie) {
        l.quantidade = Decimal(1);
        return passo(ColunaTroca::Serie);
    }
    const std::optional<Decimal> q = shell::FLeNumeroDigitado(texto);
    if (!q)
        return recusa(u'"' + texto + QStringLiteral("\" não é um valor numérico!"), ColunaTroca::Quantidade);
    if (const Recusa f = shell::FValidaFracionado(m_c, l.codProd, texto); f.recusada()) {
        PassoTroca r;
        static_cast<Recusa &>(r) = f;
        r.proxima = ColunaTroca::Quantidade;
        return r;
    }
    if (comVenda()) {
        const auto v = vendido(l.codProd, l.codGrade);
        if (v && q->arredondado(5) > v->quantidade.arredondado(5)) {
            l.quantidade = v->quantidade;
            l.temQuantidade = true;
            return recusa(
                QStringLiteral("Atenção esta sendo digitada uma quantidade maior \rque a vendida no "
                               "Pedido...:  ") +
                    codPedido + u'.',
                ColunaTroca::Quantidade, false);
        }
    }
    if (q->zero())
        return recusa(QStringLiteral("A quantidade não pode ser zero!"), ColunaTroca::Quantidade);
    l.quantidade = *q;
    l.temQuantidade = true;
    if (m_p.mexerPreco)
        return passo(ColunaTroca::Preco);
    return linhaCompleta(linha);
}

PassoTroca ModeloTroca::FPreco(int linha, const QString &texto)
{
    LinhaTroca &l = m_linhas.at(linha);
    if (m_p.controleSerie && l.serie)
        return passo(ColunaTroca::Serie);
    const std::optional<Decimal> p = shell::FLeNumeroDigitado(texto, 2);
    if (!p) {
        l.preco = Decimal();
        return recusa(QStringLiteral("Preço inválido!"), ColunaTroca::Preco, false);
    }
    l.preco = *p;
    l.temPreco = true;
    return linhaCompleta(linha);
}

PassoTroca ModeloTroca::FSerie(int linha, const QString &serie)
{
    LinhaTroca &l = m_linhas.at(linha);
    if (!l.serie) {
        l.numSerie.clear();
        return linhaCompleta(linha);
    }
    const QString s = serie.trimmed();
    const QString filial = filialDa(m_sessao);
    if (comVenda() && !s.isEmpty() &&
        m_c.consultar(
               QStringLiteral("SELECT FIRST 1 1 FROM CONTSER WHERE CODEMPRESA = :F AND CODPROD = :P AND "
                              "NUMSERIE = :S AND TIPOMOV = '55' AND DOCUMENTO = :D"),
               {{QStringLiteral("F"), filial},
                {QStringLiteral("P"), l.codProd},
                {QStringLiteral("S"), s},
                {QStringLiteral("D"), codPedido}})
            .vazio())
        return recusa(QStringLiteral("O número de série digitado não consta do pedido original!"),
                      ColunaTroca::Serie);
    if (s.isEmpty())
        return recusa(QStringLiteral("Nº de série não pode ficar em branco!"), ColunaTroca::Serie);
    for (int i = 0; i < int(m_linhas.size()); ++i)
        if (i != linha && m_linhas[i].codProd == l.codProd && m_linhas[i].numSerie.trimmed() == s)
            return recusa(QStringLiteral("Nº de série já digitado!"), ColunaTroca::Serie);
    if (!m_c.consultar(
                QStringLiteral("SELECT FIRST 1 1 FROM CONTSER WHERE CODEMPRESA = :F AND CODPROD = :P AND "
                               "NUMSERIE = :S AND MOVATUAL = 'S' AND TIPOMOV < '50'"),
                {{QStringLiteral("F"), filial}, {QStringLiteral("P"), l.codProd}, {QStringLiteral("S"), s}})
             .vazio())
        return recusa(QStringLiteral("Este número de série já está em estoque!"), ColunaTroca::Serie);
    l.numSerie = s;
    return linhaCompleta(linha);
}

PassoTroca ModeloTroca::linhaCompleta(int linha)
{
    garanteLinhaFinal();
    (void)linha;
    return passo(ColunaTroca::ProximaLinha);
}

void ModeloTroca::garanteLinhaFinal()
{
    if (m_linhas.empty() || !m_linhas.back().vazia())
        m_linhas.emplace_back();
}

void ModeloTroca::PExcluiLinha(int linha)
{
    if (linha < 0 || linha >= int(m_linhas.size()))
        return;
    if (m_linhas.size() < 3)
        m_linhas[linha] = {};
    else
        m_linhas.erase(m_linhas.begin() + linha);
    garanteLinhaFinal();
}

void ModeloTroca::PLimpa()
{
    codPedido.clear();
    codCliente.clear();
    nomeCliente.clear();
    codVendedor.clear();
    nomeVendedor.clear();
    dataPedido = {};
    percDesconto = comissao = Decimal();
    senhaInformada = false;
    semPedido = false;
    m_linhas.assign(1, LinhaTroca{});
}

Decimal ModeloTroca::vlrTroca() const
{
    Decimal v;
    for (const LinhaTroca &l : m_linhas)
        if (!l.vazia() && l.temQuantidade)
            v += l.quantidade * l.preco;
    return v;
}

bool ModeloTroca::pedidoTravado() const
{
    return std::any_of(m_linhas.begin(), m_linhas.end(), [](const LinhaTroca &l) { return !l.vazia(); });
}

ModeloTroca::Validacao ModeloTroca::FConfirma(ConfirmacaoTroca &resultado)
{
    auto falha = [](int linha, ColunaTroca coluna, const QString &texto, bool grades = false) {
        Validacao v;
        v.texto = texto;
        v.linha = linha;
        v.coluna = coluna;
        v.abreGrades = grades;
        return v;
    };
    MatrizTroca m;
    for (int i = 0; i < int(m_linhas.size()); ++i) {
        const LinhaTroca &l = m_linhas[i];
        if (l.vazia())
            continue;
        if (l.codGrade.trimmed().isEmpty())
            return falha(i, ColunaTroca::Grade, QStringLiteral("Grade não pode ficar em branco!"), true);
        if (comVenda() && !vendido(l.codProd, l.codGrade))
            return falha(i, ColunaTroca::Codigo, QStringLiteral("Produto não cadastrado para este pedido!"));
        if (!l.temQuantidade)
            return falha(i, ColunaTroca::Quantidade, QStringLiteral("Informe a quantidade do produto."));
        if (l.quantidade.zero())
            return falha(i, ColunaTroca::Quantidade, QStringLiteral("A quantidade não pode ser zero!"));
        if (comVenda())
            if (const auto v = vendido(l.codProd, l.codGrade);
                v && l.quantidade.arredondado(5) > v->quantidade.arredondado(5))
                return falha(
                    i, ColunaTroca::Quantidade,
                    QStringLiteral("Atenção esta sendo digitada uma quantidade maior \rque a vendida no "
                                   "Pedido...:  ") +
                        codPedido + u'.');
        if (!l.temPreco)
            return falha(i, ColunaTroca::Preco, QStringLiteral("Informe o preço do produto."));
        if (l.serie && l.numSerie.trimmed().isEmpty())
            return falha(i, ColunaTroca::Serie, QStringLiteral("Nº de série não pode ficar em branco!"));
        if (const Recusa r =
                m.FIncluiItem({l.codProd, l.codGrade.left(4), l.quantidade, l.preco, l.numSerie});
            r.recusada())
            return falha(i, ColunaTroca::Codigo, r.texto);
    }
    const Decimal valor = vlrTroca();
    m.cabecalho.codPedidoOriginal = comVenda() ? codPedido : QString();
    m.cabecalho.codCliente = !codCliente.trimmed().isEmpty() ? codCliente
                             : !m_ctx.codCliente.trimmed().isEmpty()
                                 ? shell::FZeroEsquerda(m_ctx.codCliente.trimmed(), 8)
                                 : QStringLiteral("00000000");
    m.cabecalho.codVendedor = codVendedor;
    m.cabecalho.dataPedido =
        dataPedido.isValid() ? dataPedido.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    m.cabecalho.valor = valor;
    EstadoTroca &t = resultado.troca;
    t.matriz = std::move(m);
    t.vendaComTroca = true;
    t.totalTroca = valor;
    t.comissaoVendaTroca = comissao;
    if (m_clienteDaVenda) {
        resultado.codClienteTela = m_ctx.codCliente;
        resultado.nomeClienteTela = nomeCliente;
    }
    if (m_ctx.doEncerramento) {
        resultado.desconto = m_ctx.desconto + valor;
        const Decimal base = m_ctx.totalVenda + m_ctx.creditoUtilizado;
        t.percDescTroca = base.zero() ? Decimal() : valor * Decimal(100) / base;
        resultado.zeraDinheiro = true;
    } else {
        t.percDescTroca = m_ctx.totalGeral.zero() ? Decimal() : valor * Decimal(100) / m_ctx.totalGeral;
    }
    return {};
}

bool ModeloTroca::FPerguntaExclusao() const
{
    return m_comTroca && m_ctx.alteracao && !m_ctx.codPedidoVenda.trimmed().isEmpty();
}

void ModeloTroca::PExcluiPedidoTroca()
{
    const QString filial = filialDa(m_sessao);
    const QString venda = shell::FZeroEsquerda(m_ctx.codPedidoVenda.trimmed(), 8);
    db::TransacaoDona t(m_c, QStringLiteral("PExcluiPedidoTroca"));
    const pedidos::ChavePedido daVenda{filial, kTipoPedidoPdv, venda};
    const db::Resultado v = pedidos::FLeTravando(m_c, pedidos::Tabela::Cabecalho, daVenda);
    const QString troca = v.vazio() ? QString() : v.primeira().texto(u"CODPEDIDOTROCA").trimmed();
    const db::EscopoTransacao escopo = t.escopo();
    pedidos::PAltera(escopo, pedidos::Tabela::Cabecalho, daVenda,
                     {{QStringLiteral("DESCONTOTROCA"), std::int64_t(0)},
                      {QStringLiteral("DESCPERCTROCA"), std::int64_t(0)},
                      {QStringLiteral("CODPEDIDOTROCA"), db::Valor()}});
    if (!troca.isEmpty())
        for (const pedidos::Tabela tabela : {pedidos::Tabela::Itens, pedidos::Tabela::Cabecalho})
            pedidos::PExclui(escopo, tabela, {filial, kTipoPedidoPdv, troca});
    t.confirmar();
    m_comTroca = false;
}

} // namespace pdv
