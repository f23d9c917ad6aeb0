#include "purchases/entrada/LotesItem.h"

#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/MensagensSeries.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

#include <algorithm>

namespace compras {

using shell::TipoMensagem;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

const QString kFormato = QStringLiteral("dd/MM/yyyy");

std::optional<Decimal> numero(QString t)
{
    t.remove(u'.');
    return shell::FLeNumeroDigitado(t.trimmed());
}

// The digits laid into "dd/mm/yyyy" and completed as the date fields are; an invalid date gives none.
std::optional<QDate> data(const QString &texto, const QDate &hoje)
{
    QString digitos;
    for (QChar c : texto)
        if (c.isDigit())
            digitos += c;
    QString t = digitos.left(2);
    if (digitos.size() > 2)
        t += u'/' + digitos.mid(2, 2);
    if (digitos.size() > 4)
        t += u'/' + digitos.mid(4, 4);
    QString suspeita;
    QString completa;
    try {
        completa = shell::FCompletaData(t, hoje, 1950, suspeita);
    } catch (const std::exception &) {
        return std::nullopt;
    }
    const QDate d = QDate::fromString(completa, kFormato);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

db::Valor dataOuNulo(const QDate &d)
{
    return d.isValid() ? db::Valor(d) : db::Valor(db::Nulo);
}

} // namespace

Decimal ConversaoLote::paraEstoque(const Decimal &q) const
{
    if (fator.zero())
        return q;
    if (multDivide == QLatin1String("M"))
        return q * fator;
    if (multDivide == QLatin1String("D"))
        return q.dividido(fator, 6);
    return q;
}

Decimal ConversaoLote::daEstoque(const Decimal &q) const
{
    if (fator.zero())
        return q;
    if (multDivide == QLatin1String("M"))
        return q.dividido(fator, 6);
    if (multDivide == QLatin1String("D"))
        return q * fator;
    return q;
}

std::vector<LoteGravado> FLotesGravados(db::Conexao &conexao, const ChaveEntrada &chave,
                                        const QString &codProd)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT L.CODLOTE, L.QUANTIDADE, L.QTDEBAIXADA, L.DT_FABRICACAO, L.DT_VALIDADE, L.CODFABR, "
            "F.DESCRICAO FROM LOTES L LEFT JOIN CADFABR F ON F.CODFABRIC = L.CODFABR WHERE "
            "L.CODEMPRESA = :E AND L.TIPOMOV = '01' AND L.CODFORNEC = :F AND L.DOCUMENTO = :N AND "
            "L.CODPROD = :P ORDER BY L.CODLOTE"),
        {{QStringLiteral("E"), FCodigoPreenchido(chave.codEmpresa, 2)},
         {QStringLiteral("F"), FCodigoPreenchido(chave.codFornec, 6)},
         {QStringLiteral("N"), chave.numeroNf.trimmed()},
         {QStringLiteral("P"), FCodigoPreenchido(codProd, 6)}});
    std::vector<LoteGravado> v;
    for (int i = 0; i < r.quantidade(); ++i) {
        const db::Linha &l = r[i];
        const QString fabr = l.texto(u"CODFABR").trimmed();
        const QString desc = l.texto(u"DESCRICAO").trimmed();
        v.push_back(
            {l.texto(u"CODLOTE").trimmed(), l.decimal(u"QUANTIDADE"), l.decimal(u"QTDEBAIXADA"),
             l.data(u"DT_FABRICACAO"), l.data(u"DT_VALIDADE"),
             fabr.isEmpty() || l.nulo(u"DESCRICAO") ? QString() : fabr + QStringLiteral(" - ") + desc});
    }
    return v;
}

Decimal FTotalLotesMovimentados(db::Conexao &conexao, const ChaveEntrada &chave, const QString &codProd)
{
    Decimal total;
    for (const LoteGravado &l : FLotesGravados(conexao, chave, codProd))
        if (l.qtdeBaixada > Decimal())
            total += l.quantidade;
    return total;
}

std::optional<QString> FFabricanteLote(db::Conexao &conexao, const QString &texto)
{
    const QString codigo = shell::FZerosEsquerdaNFe(texto.trimmed(), 5);
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT CODFABRIC, DESCRICAO FROM CADFABR WHERE CODFABRIC = :CODFABRIC"),
        {{QStringLiteral("CODFABRIC"), codigo}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"CODFABRIC").trimmed() + QStringLiteral(" - ") +
           r.primeira().texto(u"DESCRICAO").trimmed();
}

QStringList PainelLotes::cabecalhos()
{
    return {QStringLiteral("Lote"), QStringLiteral("Qtde"), QStringLiteral("Fabricação"),
            QStringLiteral("Validade"), QStringLiteral("Fabricante")};
}

PainelLotes::PainelLotes(ItemLotes item, const std::vector<LinhaLoteEntrada> &confirmados,
                         const std::vector<LoteGravado> &gravados)
    : m_item(std::move(item)), m_gravados(gravados)
{
    const auto dataTexto = [](const QDate &d) { return d.isValid() ? d.toString(kFormato) : QString(); };
    if (!confirmados.empty()) {
        for (const LinhaLoteEntrada &l : confirmados) {
            QString fabr = l.fabricante;
            for (const LoteGravado &g : gravados)
                if (g.codLote == l.codLote && g.fabricante.left(5) == fabr.left(5) && !g.fabricante.isEmpty())
                    fabr = g.fabricante;
            m_linhas.push_back({l.codLote, formata(m_item.conversao.daEstoque(l.quantidade)),
                                dataTexto(l.dtFabricacao), dataTexto(l.dtValidade), fabr});
        }
    } else {
        for (const LoteGravado &g : gravados)
            m_linhas.push_back({g.codLote, formata(m_item.conversao.daEstoque(g.quantidade)),
                                dataTexto(g.dtFabricacao), dataTexto(g.dtValidade), g.fabricante});
    }
    if (m_linhas.empty())
        m_linhas.push_back({QString(), formata(Decimal()), QString(), QString(), QString()});
}

QString PainelLotes::formata(const Decimal &q) const
{
    return q.arredondado(m_item.decimais).texto(m_item.decimais, QLatin1Char(','));
}

QString PainelLotes::texto(int l, int c) const
{
    if (l < 0 || l >= int(m_linhas.size()))
        return {};
    const LinhaGridLote &x = m_linhas[std::size_t(l)];
    switch (c) {
    case ColLote:
        return x.lote;
    case ColQtde:
        return x.quantidade;
    case ColFabricacao:
        return x.fabricacao;
    case ColValidade:
        return x.validade;
    case ColFabricante:
        return x.fabricante;
    default:
        return {};
    }
}

void PainelLotes::defineTexto(int l, int c, const QString &t)
{
    if (l < 0 || l >= int(m_linhas.size()) || !editavel(l))
        return;
    LinhaGridLote &x = m_linhas[std::size_t(l)];
    QString *alvo[] = {&x.lote, &x.quantidade, &x.fabricacao, &x.validade, &x.fabricante};
    if (c >= 0 && c < Colunas)
        *alvo[c] = t;
}

Decimal PainelLotes::total() const
{
    Decimal t;
    for (const LinhaGridLote &l : m_linhas)
        t += numero(l.quantidade).value_or(Decimal());
    return t;
}

Decimal PainelLotes::qtdeBaixada(int l) const
{
    if (!m_item.alteracao || l < 0 || l >= int(m_linhas.size()))
        return {};
    for (const LoteGravado &g : m_gravados)
        if (g.codLote == m_linhas[std::size_t(l)].lote)
            return g.qtdeBaixada;
    return {};
}

bool PainelLotes::editavel(int l) const
{
    return m_item.editavel && !(qtdeBaixada(l) > Decimal());
}

bool PainelLotes::vazia(int l) const
{
    const LinhaGridLote &x = m_linhas[std::size_t(l)];
    const bool semQtde = x.quantidade.trimmed().isEmpty() || numero(x.quantidade).value_or(Decimal()).zero();
    return x.lote.trimmed().isEmpty() && semQtde && x.fabricacao.trimmed().isEmpty() &&
           x.validade.trimmed().isEmpty();
}

bool PainelLotes::completa(int l) const
{
    const LinhaGridLote &x = m_linhas[std::size_t(l)];
    return !x.lote.trimmed().isEmpty() && !numero(x.quantidade).value_or(Decimal()).zero() &&
           !x.fabricacao.trimmed().isEmpty() && !x.validade.trimmed().isEmpty();
}

shell::Recusa PainelLotes::FFormataLote(int c, int l, bool emDias)
{
    linha = l;
    coluna = c;
    foco = QStringLiteral("GridLote");
    LinhaGridLote &x = m_linhas[std::size_t(l)];
    const QString zero = formata(Decimal());
    const auto falha = [&](QString *cel, const QString &novo, const char *msg,
                           TipoMensagem tipo = TipoMensagem::Aviso) {
        if (cel)
            *cel = novo;
        return shell::Recusa::de(S(msg), QStringLiteral("GridLote"), tipo);
    };
    switch (c) {
    case ColLote: {
        x.lote = x.lote.trimmed();
        if (x.lote.isEmpty())
            return falha(&x.lote, {}, kMsgLoteBranco);
        if (x.lote.size() > 20)
            return falha(&x.lote, {}, kMsgLoteMais20);
        for (int i = 0; i < int(m_linhas.size()); ++i)
            if (i != l && m_linhas[std::size_t(i)].lote.trimmed() == x.lote)
                return falha(&x.lote, {}, kMsgLoteRepetido);
        return {};
    }
    case ColQtde: {
        if (x.quantidade.trimmed().isEmpty() || x.quantidade.trimmed() == zero)
            return falha(&x.quantidade, zero, kMsgQtdeLoteBranco);
        const std::optional<Decimal> q = numero(x.quantidade);
        if (!q)
            return falha(&x.quantidade, zero, kMsgQtdeLoteInvalida);
        if (*q > m_item.quantidade)
            return falha(&x.quantidade, {}, kMsgQtdeLoteMaiorItem, TipoMensagem::Informacao);
        x.quantidade = formata(*q);
        if (!(*q > Decimal()))
            return falha(&x.quantidade, zero, kMsgQtdeLoteZero);
        return {};
    }
    case ColFabricacao: {
        if (x.fabricacao.trimmed().isEmpty())
            return falha(nullptr, {}, kMsgFabricacaoBranco);
        const auto d = data(x.fabricacao, m_item.dataMovimento);
        if (!d)
            return falha(&x.fabricacao, {}, kMsgFabricacaoInvalida);
        if (*d > m_item.dataMovimento)
            return falha(&x.fabricacao, {}, kMsgFabricacaoFutura);
        x.fabricacao = d->toString(kFormato);
        return {};
    }
    case ColValidade: {
        // No expiry is the far date, taken as typed.
        if (x.validade.trimmed().isEmpty())
            x.validade = QString::fromLatin1(kValidadeSemFim);
        const auto fab = QDate::fromString(x.fabricacao, kFormato);
        if (emDias && fab.isValid()) {
            bool ok = false;
            const int dias = x.validade.trimmed().toInt(&ok);
            if (ok)
                x.validade = fab.addDays(dias).toString(kFormato);
        }
        const auto d = data(x.validade, m_item.dataMovimento);
        if (!d)
            return falha(&x.validade, {}, kMsgValidadeInvalida);
        if (*d < m_item.dataMovimento || (fab.isValid() && *d < fab))
            return falha(&x.validade, {}, kMsgValidadeMenor);
        x.validade = d->toString(kFormato);
        return {};
    }
    default:
        return {};
    }
}

shell::Recusa PainelLotes::fabricante(db::Conexao &conexao, int l)
{
    LinhaGridLote &x = m_linhas[std::size_t(l)];
    pesquisaFabricante = false;
    const QString t = x.fabricante.trimmed();
    if (t.isEmpty()) {
        pesquisaFabricante = true;
        return {};
    }
    if (t.size() >= 7 && t[6] == u'-')
        return {};
    if (const auto f = FFabricanteLote(conexao, t)) {
        x.fabricante = *f;
        return {};
    }
    x.fabricante.clear();
    return shell::Recusa::de(S(kMsgFabricanteNaoCadastrado), QStringLiteral("GridLote"));
}

shell::Recusa PainelLotes::enter(db::Conexao &conexao, bool emDias)
{
    pesquisaFabricante = false;
    if (!editavel(linha))
        return {};
    if (coluna == ColFabricante)
        if (shell::Recusa r = fabricante(conexao, linha))
            return r;
    if (shell::Recusa r = FFormataLote(coluna, linha, emDias))
        return r;
    if (coluna < ColFabricante) {
        ++coluna;
        return {};
    }
    if (completa(int(m_linhas.size()) - 1))
        m_linhas.push_back({QString(), formata(Decimal()), QString(), QString(), QString()});
    linha = int(m_linhas.size()) - 1;
    coluna = ColLote;
    if (!(m_item.quantidade > total()))
        foco = QStringLiteral("btOkLote");
    return {};
}

void PainelLotes::insere()
{
    if (m_item.editavel && completa(int(m_linhas.size()) - 1))
        m_linhas.push_back({QString(), formata(Decimal()), QString(), QString(), QString()});
    linha = int(m_linhas.size()) - 1;
    coluna = ColLote;
}

shell::Recusa PainelLotes::podeExcluir(int l) const
{
    if (qtdeBaixada(l) > Decimal())
        return shell::Recusa::de(S(kMsgLoteComMovimento), QStringLiteral("GridLote"));
    if (!m_item.editavel || (l == int(m_linhas.size()) - 1 && vazia(l)))
        return shell::Recusa::semTexto(QStringLiteral("GridLote"));
    return shell::Recusa::perguntando(QStringLiteral("Deseja excluir o lote '") +
                                      m_linhas[std::size_t(l)].lote + QStringLiteral("'do produto '") +
                                      m_item.codProd + QStringLiteral("'?"));
}

void PainelLotes::exclui(int l)
{
    if (l < 0 || l >= int(m_linhas.size()) || !editavel(l))
        return;
    if (m_linhas.size() > 1)
        m_linhas.erase(m_linhas.begin() + l);
    else
        m_linhas[0] = {QString(), formata(Decimal()), QString(), QString(), QString()};
    linha = std::min(l, int(m_linhas.size()) - 1);
}

void PainelLotes::saiDaGrade()
{
    if (m_linhas.size() > 1 && vazia(int(m_linhas.size()) - 1))
        m_linhas.pop_back();
}

shell::Recusa PainelLotes::btOkLoteClick(db::Conexao &conexao)
{
    for (int i = 0; i < int(m_linhas.size()); ++i) {
        LinhaGridLote &x = m_linhas[std::size_t(i)];
        const QString fabr = x.fabricante.trimmed();
        const bool semFabricante = fabr.isEmpty() || fabr == QLatin1String("-");
        if (semFabricante && !m_item.obrigaFabricante)
            continue;
        if (m_item.obrigaFabricante && !x.lote.trimmed().isEmpty() && semFabricante) {
            linha = i;
            coluna = ColFabricante;
            return shell::Recusa::de(S(kMsgFabricanteNaoInformado), QStringLiteral("GridLote"));
        }
        if (!semFabricante) {
            linha = i;
            coluna = ColFabricante;
            if (shell::Recusa r = fabricante(conexao, i))
                return r;
        }
    }
    while (m_linhas.size() > 1 && m_linhas.back().lote.trimmed().isEmpty())
        m_linhas.pop_back();
    for (int i = 0; i < int(m_linhas.size()); ++i)
        for (int c = ColLote; c < Colunas; ++c)
            if (shell::Recusa r = FFormataLote(c, i))
                return r;
    if (shell::FArredonda(5, total()) != shell::FArredonda(5, m_item.quantidade)) {
        linha = 0;
        coluna = ColLote;
        foco = QStringLiteral("GridLote");
        return shell::Recusa::de(S(kMsgLotesDiferemItem), QStringLiteral("GridLote"));
    }
    return {};
}

std::vector<LinhaLoteEntrada> PainelLotes::lotesConfirmados(const ChaveEntrada &chave) const
{
    std::vector<LinhaLoteEntrada> v;
    for (const LinhaGridLote &x : m_linhas) {
        LinhaLoteEntrada l;
        l.codEmpresa = chave.codEmpresa;
        l.tipoMov = QStringLiteral("01");
        l.documento = chave.numeroNf;
        l.codFornec = chave.codFornec;
        l.doctoOrig = chave.numeroNf;
        l.codProd = m_item.codProd;
        l.codLote = x.lote.trimmed();
        l.quantidade = m_item.conversao.paraEstoque(numero(x.quantidade).value_or(Decimal()));
        l.dtFabricacao = QDate::fromString(x.fabricacao, kFormato);
        l.dtValidade = QDate::fromString(x.validade, kFormato);
        l.fabricante = x.fabricante.trimmed().left(5);
        v.push_back(std::move(l));
    }
    return v;
}

shell::Recusa FVerificaQtdeLote(const EntradaProdutos &e, const ConversaoLote &conversao, bool consignacao)
{
    if (!e.campo(QStringLiteral("btLote")).habilitado)
        return {};
    Decimal total;
    for (const LinhaLoteEntrada &l : consignacao ? e.MvLotesTmp : e.ListaLotes)
        total += l.quantidade;
    const Decimal q = conversao.paraEstoque(shell::FValorDigitado(e.texto(QStringLiteral("Quantidade"))));
    if (q != total)
        return shell::Recusa::de(S(kMsgTotalLoteNaoConfere), QStringLiteral("btLote"));
    return {};
}

bool LotesEntradaBanco::FExisteLoteBaixado(db::Conexao &conexao, const ChaveEntrada &chave,
                                           const QString &codProd)
{
    const QString sql =
        QStringLiteral("SELECT FIRST 1 1 FROM LOTES WHERE CODEMPRESA = :E AND TIPOMOV = '01' AND "
                       "CODFORNEC = :F AND DOCUMENTO = :N AND QTDEBAIXADA > 0%1")
            .arg(codProd.trimmed().isEmpty() ? QString() : QStringLiteral(" AND CODPROD = :P"));
    const QString e = FCodigoPreenchido(chave.codEmpresa, 2), f = FCodigoPreenchido(chave.codFornec, 6),
                  n = chave.numeroNf.trimmed();
    const db::Resultado r =
        codProd.trimmed().isEmpty()
            ? conexao.consultar(
                  sql, {{QStringLiteral("E"), e}, {QStringLiteral("F"), f}, {QStringLiteral("N"), n}})
            : conexao.consultar(sql, {{QStringLiteral("E"), e},
                                      {QStringLiteral("F"), f},
                                      {QStringLiteral("N"), n},
                                      {QStringLiteral("P"), FCodigoPreenchido(codProd, 6)}});
    return !r.vazio();
}

void LotesEntradaBanco::PExcluiLotes(db::Conexao &conexao, const ChaveEntrada &chave, const QString &codProd)
{
    shell::exigeTransacao(conexao, QStringLiteral("PExcluiLotes"));
    const QString sql =
        QStringLiteral("DELETE FROM LOTES WHERE CODEMPRESA = :E AND TIPOMOV = '01' AND CODFORNEC = :F "
                       "AND DOCUMENTO = :N%1")
            .arg(codProd.trimmed().isEmpty() ? QString() : QStringLiteral(" AND CODPROD = :P"));
    const QString e = FCodigoPreenchido(chave.codEmpresa, 2), f = FCodigoPreenchido(chave.codFornec, 6),
                  n = chave.numeroNf.trimmed();
    if (codProd.trimmed().isEmpty())
        conexao.executar(sql, {{QStringLiteral("E"), e}, {QStringLiteral("F"), f}, {QStringLiteral("N"), n}});
    else
        conexao.executar(sql, {{QStringLiteral("E"), e},
                               {QStringLiteral("F"), f},
                               {QStringLiteral("N"), n},
                               {QStringLiteral("P"), FCodigoPreenchido(codProd, 6)}});
}

void LotesEntradaBanco::PGravaLotesItem(db::Conexao &conexao, const shell::Sessao &sessao,
                                        const ChaveEntrada &chave, const QString &codProd,
                                        const Decimal &preco, const std::vector<LinhaLoteEntrada> &lotes)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGravaLote"));
    const std::vector<LoteGravado> antes = FLotesGravados(conexao, chave, codProd);
    PExcluiLotes(conexao, chave, codProd);
    for (const LinhaLoteEntrada &l : lotes) {
        Decimal baixada;
        for (const LoteGravado &g : antes)
            if (g.codLote == l.codLote)
                baixada = g.qtdeBaixada;
        conexao.executar(
            QStringLiteral(
                "INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
                "DT_FABRICACAO, DT_VALIDADE, DT_ENTRADA, QUANTIDADE, PRECO, QTDEBAIXADA, CODFABR, "
                "NUMDOCORIG) VALUES (:E, '01', :F, :N, :P, :L, :DF, :DV, :DE, :Q, :PR, :B, :FA, :N)"),
            {{QStringLiteral("E"), FCodigoPreenchido(chave.codEmpresa, 2)},
             {QStringLiteral("F"), FCodigoPreenchido(chave.codFornec, 6)},
             {QStringLiteral("N"), chave.numeroNf.trimmed()},
             {QStringLiteral("P"), FCodigoPreenchido(codProd, 6)},
             {QStringLiteral("L"), l.codLote.trimmed()},
             {QStringLiteral("DF"), dataOuNulo(l.dtFabricacao)},
             {QStringLiteral("DV"), dataOuNulo(l.dtValidade)},
             {QStringLiteral("DE"), dataOuNulo(sessao.dataMovimento())},
             {QStringLiteral("Q"), l.quantidade},
             {QStringLiteral("PR"), preco},
             {QStringLiteral("B"), baixada},
             {QStringLiteral("FA"), l.fabricante.trimmed().isEmpty()
                                        ? db::Valor(db::Nulo)
                                        : db::Valor(l.fabricante.trimmed().left(5))}});
    }
}

} // namespace compras
