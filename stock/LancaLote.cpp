#include "stock/LancaLote.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

#include <algorithm>

namespace estoque {

namespace {

const QString kTitulo = ModeloLancaLote::titulo();
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

QString textoData(const QDate &d)
{
    return d.isValid() ? d.toString(kFormatoData) : QString();
}

Decimal dois(const Decimal &v)
{
    return shell::FArredonda(2, v);
}

} // namespace

ModeloLancaLote::ModeloLancaLote(db::Conexao &conexao, shell::Sessao sessao, ContextoPedido &contexto)
    : m_conexao(conexao), m_sessao(std::move(sessao)), m_contexto(contexto)
{
}

void ModeloLancaLote::aviso(const QString &texto)
{
    mensagens.push_back({shell::TipoMensagem::Aviso, texto, kTitulo});
}

void ModeloLancaLote::informa(const QString &texto)
{
    mensagens.push_back({shell::TipoMensagem::Informacao, texto, kTitulo});
}

void ModeloLancaLote::prepara(const QString &modo, const QString &decimais, const QString &produto,
                              const QString &totalLancar)
{
    m_modo = modo;
    m_mascara = QStringLiteral("##0.") + decimais;
    m_casas = int(decimais.size());
    m_produto = produto;
    m_totalLancar = converte(totalLancar).value_or(Decimal());
}

bool ModeloLancaLote::editavel() const
{
    return m_modo == QLatin1String("I") || m_modo == QLatin1String("A");
}

QString ModeloLancaLote::formata(const Decimal &v) const
{
    return shell::formataMascara(m_mascara, v);
}

std::optional<Decimal> ModeloLancaLote::converte(const QString &texto) const
{
    if (texto.trimmed().isEmpty())
        return Decimal();
    return shell::FLeNumeroDigitado(texto, m_casas);
}

QString ModeloLancaLote::documento() const
{
    const PedidoEntrada p = m_contexto.PedidoC();
    return p.tipoPedido + p.codPedido;
}

bool ModeloLancaLote::temDevolvido() const
{
    return !m_contexto.TipoPedidoDevol().isEmpty() && !m_contexto.CodPedidoDevol().isEmpty();
}

std::optional<ModeloLancaLote::Consulta> ModeloLancaLote::consultaLote(const QString &lote) const
{
    QString sql = QStringLiteral("SELECT DT_FABRICACAO, DT_VALIDADE, SUM(QUANTIDADE) AS QUANTIDADE, "
                                 "SUM(QTDEBAIXADA) AS QTDEBAIXADA FROM LOTES WHERE CODEMPRESA = :E AND "
                                 "CODPROD = :P AND CODLOTE = :L");
    if (!entrada())
        sql += QStringLiteral(" AND QUANTIDADE - QTDEBAIXADA > 0");
    sql += QStringLiteral(" GROUP BY CODLOTE, DT_FABRICACAO, DT_VALIDADE");
    const db::Resultado r = m_conexao.consultar(sql, {{QStringLiteral("E"), m_sessao.CodEmpresaAtual},
                                                      {QStringLiteral("P"), codProd()},
                                                      {QStringLiteral("L"), lote.trimmed()}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return Consulta{l.data(u"DT_FABRICACAO"), l.data(u"DT_VALIDADE"),
                    l.decimal(u"QUANTIDADE") - l.decimal(u"QTDEBAIXADA")};
}

std::optional<Decimal> ModeloLancaLote::disponivel(int linha)
{
    if (entrada() || linha < 0 || linha >= int(m_linhas.size()) ||
        m_linhas[std::size_t(linha)].lote.trimmed().isEmpty())
        return std::nullopt;
    const auto c = consultaLote(m_linhas[std::size_t(linha)].lote);
    return c ? c->saldo : Decimal();
}

std::optional<Decimal> ModeloLancaLote::quantidadeDevolvida(const QString &lote) const
{
    const db::Resultado r = m_conexao.consultar(
        QStringLiteral("SELECT M.QUANTIDADE FROM LOTEMOVBAIXA M WHERE M.CODEMPRESA = :E AND M.CODPROD = :P "
                       "AND M.CODLOTE = :L AND M.TIPOMOV = :T AND M.DOCUMENTO = :D AND EXISTS (SELECT 1 FROM "
                       "LOTES L WHERE L.CODEMPRESA = M.CODEMPRESA AND L.CODPROD = M.CODPROD AND L.CODLOTE = "
                       "M.CODLOTE AND L.QTDEBAIXADA > 0)"),
        {{QStringLiteral("E"), m_sessao.CodEmpresaAtual},
         {QStringLiteral("P"), codProd()},
         {QStringLiteral("L"), lote.trimmed()},
         {QStringLiteral("T"), m_contexto.TipoPedidoDevol()},
         {QStringLiteral("D"), m_contexto.CodPedidoDevol()}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().decimal(u"QUANTIDADE");
}

void ModeloLancaLote::limpa()
{
    m_linhas.assign(1, Linha{QString(), zero(), QString(), QString(), QString()});
    m_totalLote = Decimal();
}

void ModeloLancaLote::recalcula()
{
    m_totalLote = Decimal();
    for (const Linha &l : m_linhas)
        m_totalLote += converte(l.quantidade).value_or(Decimal());
}

ModeloLancaLote::Passo ModeloLancaLote::abre()
{
    limpa();
    std::vector<Linha> linhas;
    for (const LinhaLoteTmp &t : m_contexto.MvLotesTmp())
        if (t.quantidade > Decimal())
            linhas.push_back({t.codLote, formata(t.quantidade), textoData(t.dtFabricacao),
                              textoData(t.dtValidade), QString()});
    if (!linhas.empty()) {
        m_linhas = linhas;
        recalcula();
        const Linha &ultima = m_linhas.back();
        if (!ultima.lote.trimmed().isEmpty() && ultima.quantidade != zero())
            m_linhas.push_back({QString(), zero(), QString(), QString(), QString()});
    } else {
        for (const LinhaLoteTmp &t : m_contexto.MvLotesTmpPesquisa()) {
            // Each offered lot takes its whole balance until the item is covered.
            if (m_contexto.ConfLoteSaida() != 0)
                break;
            const auto c = consultaLote(t.codLote);
            const Decimal saldo = c ? c->saldo : Decimal();
            const Decimal falta = m_totalLancar - m_totalLote;
            const Decimal proposta = dois(falta) > dois(saldo) ? saldo : falta;
            if (proposta <= Decimal())
                continue;
            m_totalLote += proposta;
            linhas.push_back({t.codLote, formata(proposta), textoData(t.dtFabricacao),
                              textoData(t.dtValidade), QString()});
        }
        if (!linhas.empty())
            m_linhas = linhas;
    }
    Passo p;
    if (editavel())
        confereSaida(0, ColLote, false, p);
    return p;
}

std::optional<std::vector<ModeloLancaLote::ItemPesquisa>> ModeloLancaLote::pesquisa()
{
    std::vector<ItemPesquisa> r;
    if (!entrada()) {
        for (const db::Linha &l : m_conexao.consultar(
                 QStringLiteral(
                     "SELECT CODLOTE, DT_FABRICACAO, DT_VALIDADE, SUM(QUANTIDADE) AS QUANTIDADE, "
                     "SUM(QTDEBAIXADA) AS QTDEBAIXADA FROM LOTES WHERE CODEMPRESA = :E AND CODPROD = :P "
                     "AND QUANTIDADE - QTDEBAIXADA > 0 GROUP BY CODLOTE, DT_FABRICACAO, DT_VALIDADE "
                     "ORDER BY DT_VALIDADE, CODLOTE"),
                 {{QStringLiteral("E"), m_sessao.CodEmpresaAtual}, {QStringLiteral("P"), codProd()}}))
            r.push_back({l.texto(u"CODLOTE"), l.data(u"DT_FABRICACAO"), l.data(u"DT_VALIDADE"),
                         l.decimal(u"QUANTIDADE") - l.decimal(u"QTDEBAIXADA")});
        if (r.empty()) {
            informa(QStringLiteral("Não há entrada de lotes!"));
            return std::nullopt;
        }
        return r;
    }
    if (!temDevolvido())
        return std::nullopt;
    for (const db::Linha &l : m_conexao.consultar(
             QStringLiteral(
                 "SELECT L.CODLOTE, L.DT_FABRICACAO, L.DT_VALIDADE, M.QUANTIDADE FROM LOTEMOVBAIXA M "
                 "JOIN LOTES L ON L.CODEMPRESA = M.CODEMPRESA AND L.CODPROD = M.CODPROD AND "
                 "L.CODLOTE = M.CODLOTE WHERE M.CODEMPRESA = :E AND M.CODPROD = :P AND M.TIPOMOV = :T "
                 "AND M.DOCUMENTO = :D AND L.QTDEBAIXADA > 0 GROUP BY L.CODLOTE, L.DT_FABRICACAO, "
                 "L.DT_VALIDADE, M.QUANTIDADE ORDER BY L.DT_VALIDADE, L.CODLOTE"),
             {{QStringLiteral("E"), m_sessao.CodEmpresaAtual},
              {QStringLiteral("P"), codProd()},
              {QStringLiteral("T"), m_contexto.TipoPedidoDevol()},
              {QStringLiteral("D"), m_contexto.CodPedidoDevol()}}))
        r.push_back({l.texto(u"CODLOTE"), l.data(u"DT_FABRICACAO"), l.data(u"DT_VALIDADE"),
                     l.decimal(u"QUANTIDADE")});
    if (r.empty())
        return std::nullopt;
    return r;
}

ModeloLancaLote::Passo ModeloLancaLote::escolhe(int linha, const ItemPesquisa &item)
{
    Linha &l = m_linhas[std::size_t(linha)];
    l.lote = item.lote.trimmed();
    if (const auto c = consultaLote(l.lote)) {
        l.dtFabricacao = textoData(c->dtFabricacao);
        l.dtValidade = textoData(c->dtValidade);
    } else {
        l.dtFabricacao = textoData(item.dtFabricacao);
        l.dtValidade = textoData(item.dtValidade);
    }
    return Passo{true, linha, ColQuantidade};
}

bool ModeloLancaLote::repetido(int linha) const
{
    const QString lote = m_linhas[std::size_t(linha)].lote.trimmed();
    for (int i = 0; i < int(m_linhas.size()); ++i)
        if (i != linha && m_linhas[std::size_t(i)].lote.trimmed() == lote)
            return true;
    return false;
}

bool ModeloLancaLote::confereSaida(int linha, int coluna, bool pesquisaAtiva, Passo &p)
{
    p.linha = linha;
    p.coluna = coluna;
    Linha &l = m_linhas[std::size_t(linha)];
    const int aviso0 = m_contexto.AvisaNaoExisteLote();
    if (coluna == ColLote) {
        if (l.lote.trimmed().isEmpty()) {
            if (pesquisaAtiva) {
                aviso(QStringLiteral("Nº do lote não pode ficar em branco."));
                l.lote.clear();
            } else {
                p.abrePesquisa = true;
            }
            return false;
        }
        const auto c = consultaLote(l.lote);
        if (!c) {
            if (aviso0 == 0) {
                aviso(QStringLiteral("Lote não cadastrado!"));
                m_linhas.erase(m_linhas.begin() + linha);
                if (m_linhas.empty())
                    limpa();
                p.linha = std::min(linha, int(m_linhas.size()) - 1);
                return false;
            }
            if (aviso0 == 1)
                aviso(QStringLiteral("Atenção! Lote não cadastrado!"));
            return true;
        }
        if (c->saldo <= Decimal() && !entrada() && aviso0 == 0) {
            aviso(
                QStringLiteral("Não há quantidade disponível do lote %1 para venda!").arg(l.lote.trimmed()));
            l = Linha{QString(), zero(), QString(), QString(), QString()};
            return false;
        }
        l.dtFabricacao = textoData(c->dtFabricacao);
        l.dtValidade = textoData(c->dtValidade);
        return true;
    }
    if (coluna == ColQuantidade) {
        const auto q = converte(l.quantidade);
        QString erro;
        if (!q)
            erro = QStringLiteral("Valor inválido para quantidade.");
        else if (aviso0 == 0 && !entrada() && *q > disponivel(linha).value_or(Decimal()))
            erro = QStringLiteral("Quantidade não disponível para venda.");
        else if (*q > m_totalLancar)
            erro = QStringLiteral("Quantidade do lote maior que quantidade total do item.");
        if (!erro.isEmpty()) {
            aviso(erro);
            l.quantidade = zero();
            return false;
        }
        l.quantidade = formata(*q);
    }
    return true;
}

bool ModeloLancaLote::confereData(int linha, int coluna, bool focoOk)
{
    Linha &l = m_linhas[std::size_t(linha)];
    const bool fabricacao = coluna == ColFabricacao;
    QString &texto = fabricacao ? l.dtFabricacao : l.dtValidade;
    const QString nome = fabricacao ? QStringLiteral("fabricação") : QStringLiteral("validade");
    QString t = texto.trimmed();
    if (t.isEmpty() || t == shell::DataEmBranco.trimmed()) {
        if (focoOk) {
            aviso(QStringLiteral("A data de %1 não pode ficar em branco.").arg(nome));
            return false;
        }
        t = m_sessao.DataMovAtual;
    }
    if (t.size() == 6 || t.size() == 8)
        t = t.left(2) + QLatin1Char('/') + t.mid(2, 2) + QLatin1Char('/') + t.mid(4);
    QString completa;
    try {
        QString suspeita;
        completa = shell::FCompletaData(t, QDate::currentDate(), m_sessao.AnoBase, suspeita);
        if (!suspeita.isEmpty())
            mensagens.push_back({shell::TipoMensagem::Exclamacao, suspeita, QStringLiteral("Alerta")});
    } catch (const std::exception &) {
    }
    if (!shell::FDataValida(completa)) {
        aviso(QStringLiteral("Data inválida para a data de %1.").arg(nome));
        texto.clear();
        return false;
    }
    texto = completa;
    if (!fabricacao) {
        const QDate fab = QDate::fromString(l.dtFabricacao, kFormatoData);
        const QDate val = QDate::fromString(l.dtValidade, kFormatoData);
        if (fab.isValid() && val.isValid() && fab > val) {
            aviso(QStringLiteral("A data da fabricação não pode ser maior que a data da validade."));
            texto.clear();
            return false;
        }
    }
    return true;
}

bool ModeloLancaLote::confereEntrada(int linha, int coluna, bool focoOk, Passo &p)
{
    p.linha = linha;
    p.coluna = coluna;
    Linha &l = m_linhas[std::size_t(linha)];
    if (coluna == ColLote) {
        if (l.lote.trimmed().isEmpty()) {
            aviso(QStringLiteral("Nº do lote não pode ficar em branco."));
            return false;
        }
        const db::Resultado r = m_conexao.consultar(
            QStringLiteral("SELECT FIRST 1 1 AS X FROM LOTES WHERE CODEMPRESA = :E AND CODPROD = :P AND "
                           "CODLOTE = :L AND DOCUMENTO = :D"),
            {{QStringLiteral("E"), m_sessao.CodEmpresaAtual},
             {QStringLiteral("P"), codProd()},
             {QStringLiteral("L"), l.lote.trimmed()},
             {QStringLiteral("D"), documento()}});
        if (!r.vazio()) {
            aviso(QStringLiteral("Lote já cadastrado!"));
            l.lote.clear();
            return false;
        }
        return true;
    }
    if (coluna == ColQuantidade) {
        if (l.quantidade.trimmed().isEmpty() || l.quantidade == zero()) {
            aviso(QStringLiteral("Quantidade não pode ficar em branco."));
            l.quantidade = zero();
            return false;
        }
        const QString digitado = l.quantidade;
        const auto q = converte(l.quantidade);
        QString erro;
        if (!q) {
            erro = QStringLiteral("Valor inválido para quantidade.");
        } else if (*q <= Decimal()) {
            erro = QStringLiteral("Quantidade do lote tem que ser maior 0(zero).");
        } else if (*q > m_totalLancar) {
            erro = QStringLiteral("Quantidade do lote maior que quantidade total do item.");
        } else if (temDevolvido()) {
            const Decimal devolvida = quantidadeDevolvida(l.lote).value_or(Decimal());
            if (*q > devolvida)
                erro = QStringLiteral("Quantidade digitada para este lote (%1) é maior que a quantidade (%2) "
                                      "lançada para este lote no pedido a ser devolvido.")
                           .arg(digitado, formata(devolvida));
        }
        if (!erro.isEmpty()) {
            aviso(erro);
            l.quantidade = zero();
            return false;
        }
        l.quantidade = formata(*q);
        return true;
    }
    return confereData(linha, coluna, focoOk);
}

ModeloLancaLote::Passo ModeloLancaLote::enter(int linha, int coluna, bool pesquisaAtiva)
{
    Passo p{false, linha, coluna};
    Linha &l = m_linhas[std::size_t(linha)];
    if (coluna == ColLote && !l.lote.trimmed().isEmpty() && repetido(linha)) {
        aviso(QStringLiteral("Lote (%1) já foi digitado.").arg(l.lote.trimmed()));
        l.lote.clear();
        return p;
    }
    bool passou;
    // Every incoming operation brings new lots of this document: the incoming check, and for a
    // sale return the lot must have left with the returned order first.
    if (entrada()) {
        if (devolucaoVenda() && coluna == ColLote && !l.lote.trimmed().isEmpty()) {
            QString sql = QStringLiteral("SELECT FIRST 1 L.DT_FABRICACAO, L.DT_VALIDADE FROM LOTES L WHERE "
                                         "L.CODEMPRESA = :E AND L.CODPROD = :P AND L.CODLOTE = :L AND "
                                         "L.QTDEBAIXADA > 0");
            if (temDevolvido())
                sql += QStringLiteral(
                    " AND EXISTS (SELECT 1 FROM LOTEMOVBAIXA M WHERE M.CODEMPRESA = L.CODEMPRESA "
                    "AND M.CODPROD = L.CODPROD AND M.CODLOTE = L.CODLOTE AND M.TIPOMOV = :T AND "
                    "M.DOCUMENTO = :D)");
            db::Comando c = m_conexao.preparar(sql);
            c.bind(u"E", m_sessao.CodEmpresaAtual).bind(u"P", codProd()).bind(u"L", l.lote.trimmed());
            if (temDevolvido())
                c.bind(u"T", m_contexto.TipoPedidoDevol()).bind(u"D", m_contexto.CodPedidoDevol());
            const db::Resultado r = c.executar();
            if (r.vazio()) {
                if (temDevolvido())
                    aviso(QStringLiteral(
                              "Não é possível devolver esse lote, pois não faz parte do pedido que esta "
                              "sendo devolvido.\r(Pedido: %1);\r(Tipo do Pedido: %2);")
                              .arg(m_contexto.CodPedidoDevol(), m_contexto.TipoPedidoDevol()));
                else
                    aviso(QStringLiteral(
                        "Não é possível devolver esse lote, pois não há quantidades baixadas desse "
                        "lote."));
                return p;
            }
            l.dtFabricacao = textoData(r.primeira().data(u"DT_FABRICACAO"));
            l.dtValidade = textoData(r.primeira().data(u"DT_VALIDADE"));
        }
        passou = confereEntrada(linha, coluna, false, p);
    } else {
        if (coluna == ColQuantidade) {
            if (l.lote.trimmed().isEmpty()) {
                informa(QStringLiteral("O Lote não pode ficar Vazio."));
                l.quantidade.clear();
                p.coluna = ColLote;
                return p;
            }
            if (!converte(l.quantidade)) {
                informa(QStringLiteral("A Quantidade informada é inválida."));
                l.quantidade = QStringLiteral("0,00");
                return p;
            }
        }
        passou = confereSaida(linha, coluna, pesquisaAtiva, p);
    }
    if (!passou)
        return p;
    p.aceito = true;
    if (coluna < ColValidade) {
        p.coluna = coluna + 1;
        return p;
    }
    recalcula();
    const Linha &ultima = m_linhas.back();
    bool completa = !ultima.lote.trimmed().isEmpty() && ultima.quantidade != zero();
    if (devolucaoVenda())
        completa = completa && !ultima.dtFabricacao.isEmpty() && !ultima.dtValidade.isEmpty();
    if (completa)
        m_linhas.push_back({QString(), zero(), QString(), QString(), QString()});
    p.linha = int(m_linhas.size()) - 1;
    p.coluna = ColLote;
    if (!(m_totalLancar > m_totalLote)) {
        if (m_linhas.size() > 1 && m_linhas.back().lote.trimmed().isEmpty())
            m_linhas.pop_back();
        p.linha = int(m_linhas.size()) - 1;
        p.focoOk = true;
    }
    return p;
}

bool ModeloLancaLote::insere()
{
    const Linha &ultima = m_linhas.back();
    if (ultima.lote.trimmed().isEmpty() || ultima.quantidade == zero())
        return false;
    m_linhas.push_back({QString(), zero(), QString(), QString(), QString()});
    return true;
}

bool ModeloLancaLote::ultimaVazia(int linha) const
{
    const Linha &l = m_linhas[std::size_t(linha)];
    const bool vazia = l.lote.trimmed().isEmpty() && (l.quantidade.isEmpty() || l.quantidade == zero()) &&
                       l.dtFabricacao.isEmpty() && l.dtValidade.isEmpty();
    return vazia && linha == int(m_linhas.size()) - 1;
}

QString ModeloLancaLote::perguntaExclusao(int linha) const
{
    if (ultimaVazia(linha))
        return {};
    return QStringLiteral("Deseja excluir o lançamento do lote '%1'do produto '%2'?")
        .arg(m_linhas[std::size_t(linha)].lote.trimmed(), codProd());
}

int ModeloLancaLote::exclui(int linha)
{
    if (ultimaVazia(linha))
        return linha;
    m_linhas.erase(m_linhas.begin() + linha);
    if (m_linhas.empty())
        m_linhas.push_back({QString(), zero(), QString(), QString(), QString()});
    recalcula();
    return std::min(linha, int(m_linhas.size()) - 1);
}

ModeloLancaLote::Passo ModeloLancaLote::ok()
{
    Passo p;
    if (m_linhas.size() > 1 && m_linhas.back().lote.trimmed().isEmpty())
        m_linhas.pop_back();
    if (entrada()) {
        // One row per lot and dates: equal rows add up, in the order they first appear.
        std::vector<Linha> juntas;
        for (const Linha &l : m_linhas) {
            auto igual = std::find_if(juntas.begin(), juntas.end(), [&](const Linha &j) {
                return j.lote.trimmed() == l.lote.trimmed() &&
                       j.dtFabricacao.trimmed() == l.dtFabricacao.trimmed() &&
                       j.dtValidade.trimmed() == l.dtValidade.trimmed();
            });
            if (igual == juntas.end()) {
                juntas.push_back(l);
                continue;
            }
            const Decimal soma =
                converte(igual->quantidade).value_or(Decimal()) + converte(l.quantidade).value_or(Decimal());
            igual->quantidade = formata(soma);
        }
        m_linhas = juntas;
    }
    for (int i = 0; i < int(m_linhas.size()); ++i) {
        if (repetido(i)) {
            aviso(QStringLiteral(
                      "O lote %1 foi digitado mais de uma vez.\rNão será possível lançar estes lotes.")
                      .arg(m_linhas[std::size_t(i)].lote.trimmed()));
            p.linha = i;
            return p;
        }
        for (int c = 0; c < NumColunas; ++c) {
            const bool passou = entrada() ? confereEntrada(i, c, true, p) : confereSaida(i, c, false, p);
            if (!passou) {
                p.abrePesquisa = false;
                return p;
            }
        }
    }
    recalcula();
    if (m_totalLote != m_totalLancar) {
        aviso(
            QStringLiteral("A quantidade lançada em lotes está diferente da quantidade lançada no produto."));
        p.linha = 0;
        p.coluna = ColLote;
        return p;
    }
    const PedidoEntrada pedido = m_contexto.PedidoC();
    std::vector<LinhaLoteTmp> tmp;
    for (const Linha &l : m_linhas) {
        const Decimal q = converte(l.quantidade).value_or(Decimal());
        if (q.zero())
            continue;
        tmp.push_back({pedido.codEmpresa, entrada() ? QStringLiteral("06") : pedido.tipoPedido,
                       pedido.codPedido.trimmed(), codProd(), l.lote.trimmed(), q,
                       QDate::fromString(l.dtFabricacao, kFormatoData),
                       QDate::fromString(l.dtValidade, kFormatoData), m_contexto.CodFornecClienteNF(),
                       l.doctoOrig.isEmpty() ? pedido.codPedido : l.doctoOrig});
    }
    m_contexto.defineMvLotesTmp(std::move(tmp));
    p.aceito = true;
    return p;
}

} // namespace estoque
