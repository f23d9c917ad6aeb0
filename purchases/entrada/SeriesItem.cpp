#include "purchases/entrada/SeriesItem.h"

#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/MensagensSeries.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/SeriesLotes.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>
#include <limits>

namespace compras {

using shell::TipoMensagem;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QString produtoEntreAspas(const QString &codProd)
{
    return u'"' + codProd + u'"';
}

bool soDigitos(const QString &t)
{
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

Decimal inteiroAcima(const Decimal &q)
{
    const Decimal truncado = q.arredondado(0, Decimal::Arredondamento::Truncar);
    return truncado == q ? truncado : truncado + Decimal(1);
}

} // namespace

int FTamanhoSerial(db::Conexao &conexao)
{
    const int t = shell::FValorParametro(conexao, "PARAFAT", "TAMANHOSERIAL").trimmed().toInt();
    return t <= 0 || t > 20 ? 20 : t;
}

bool FValidaTamanhoSerie(const QString &serie)
{
    return serie.size() <= 20;
}

bool FValidaCaracteresSerie(const QString &serie)
{
    return std::all_of(serie.begin(), serie.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
               c == u'-' || c == u'\b';
    });
}

bool FSerieEmEstoque(db::Conexao &conexao, const ChaveEntrada &chave, const QString &codProd,
                     const QString &numSerie)
{
    return !conexao
                .consultar(
                    QStringLiteral(
                        "SELECT FIRST 1 1 FROM CONTSER WHERE CODEMPRESA = :E AND CODPROD = :P AND NUMSERIE = "
                        ":S "
                        "AND MOVATUAL = 'S' AND TIPOMOV <= '50' AND NOT (TIPOMOV = '01' AND DOCUMENTO = :N "
                        "AND CODIGOAGENTE = :F)"),
                    {{QStringLiteral("E"), FCodigoPreenchido(chave.codEmpresa, 2)},
                     {QStringLiteral("P"), FCodigoPreenchido(codProd, 6)},
                     {QStringLiteral("S"), numSerie},
                     {QStringLiteral("N"), chave.numeroNf.trimmed()},
                     {QStringLiteral("F"), FCodigoPreenchido(chave.codFornec, 6)}})
                .vazio();
}

ControleSerieEntrada::ControleSerieEntrada(ItemSeriesEntrada item, const std::vector<SerieEntrada> &daEntrada)
    : m_item(std::move(item)), m_copia(daEntrada), m_quantidade(m_item.quantidade)
{
    const QString prod = FCodigoPreenchido(m_item.codProd, 6);
    if (editavel() && !daEntrada.empty() && FCodigoPreenchido(daEntrada.front().codProd, 6) == prod) {
        m_carregadas = true;
        for (const SerieEntrada &s : daEntrada)
            if (FCodigoPreenchido(s.codProd, 6) == prod)
                m_linhas << s.numSerie;
    }
    const qsizetype linhas =
        std::max<qsizetype>({m_linhas.size(), qsizetype(inteiroAcima(m_quantidade).parteInteira()), 1});
    while (m_linhas.size() < linhas)
        m_linhas << QString();
    m_numeracao = !algumaDigitada();
}

void ControleSerieEntrada::defineTexto(int linha, const QString &texto)
{
    if (linha >= 0 && linha < m_linhas.size() && !bloqueada(linha) && editavel())
        m_linhas[linha] = texto;
}

bool ControleSerieEntrada::bloqueada(int linha) const
{
    if (linha < 0 || linha >= m_linhas.size() || m_linhas[linha].isEmpty())
        return false;
    const QString prod = FCodigoPreenchido(m_item.codProd, 6);
    return std::any_of(m_copia.begin(), m_copia.end(), [&](const SerieEntrada &s) {
        return s.bloqueado && FCodigoPreenchido(s.codProd, 6) == prod && s.numSerie == m_linhas[linha];
    });
}

bool ControleSerieEntrada::algumaDigitada() const
{
    return std::any_of(m_linhas.begin(), m_linhas.end(),
                       [](const QString &l) { return !l.trimmed().isEmpty(); });
}

void ControleSerieEntrada::atualizaNumeracao()
{
    m_numeracao = !algumaDigitada();
}

QString ControleSerieEntrada::textoTamanho() const
{
    return S(kMsgSerieInvalidaTamanho) + QString::number(m_item.tamanhoSerial) +
           QStringLiteral(" caracteres.");
}

shell::Recusa ControleSerieEntrada::FValidaNumSer(int linha)
{
    const QString serie = m_linhas.value(linha).trimmed();
    const auto falha = [&](const QString &texto) {
        m_linhas[linha].clear();
        cursor = linha;
        foco = QStringLiteral("SgItens");
        return shell::Recusa::de(texto, QStringLiteral("SgItens"));
    };
    if (serie.isEmpty())
        return falha(S(kMsgSerieInvalidaBranco));
    m_linhas[linha] = serie;
    if (serie.size() > m_item.tamanhoSerial)
        return falha(textoTamanho());
    // Every other row counts, below as well as above: a repeat typed in an earlier row afterwards is
    // caught here too, not only at OK.
    for (int i = 0; i < m_linhas.size(); ++i)
        if (i != linha && m_linhas[i].trimmed() == serie)
            return falha(S(kMsgSerieJaNaLista) + produtoEntreAspas(m_item.codProd) + u'.');
    return {};
}

shell::Recusa ControleSerieEntrada::enter(int linha, bool tecladoEnter)
{
    saiDaGrade = false;
    cursor = linha;
    if (!m_linhas.value(linha).trimmed().isEmpty())
        if (shell::Recusa r = FValidaNumSer(linha))
            return r;
    if (!tecladoEnter)
        return {};
    if (!FValidaCaracteresSerie(m_linhas.value(linha))) {
        m_linhas[linha].clear();
        return shell::Recusa::de(S(kMsgSerieCaracteres), QStringLiteral("SgItens"));
    }
    int proxima = linha + 1;
    while (proxima < m_linhas.size() && bloqueada(proxima))
        ++proxima;
    if (proxima >= m_linhas.size()) {
        saiDaGrade = true;
        foco = QStringLiteral("BtNumSerie");
    } else {
        cursor = proxima;
    }
    atualizaNumeracao();
    return {};
}

bool ControleSerieEntrada::insere()
{
    if (!editavel() || m_linhas.back().trimmed().isEmpty())
        return false;
    m_linhas << QString();
    m_quantidade += Decimal(1);
    cursor = int(m_linhas.size()) - 1;
    return true;
}

shell::Recusa ControleSerieEntrada::podeExcluir(int linha) const
{
    if (m_linhas.size() == 1 && m_linhas.front().trimmed().isEmpty())
        return shell::Recusa::de(S(kMsgSerieQuantidadeZero), QStringLiteral("SgItens"));
    if (bloqueada(linha))
        return shell::Recusa::de(S(kMsgSerieNaoDeletar), QStringLiteral("SgItens"));
    return shell::Recusa::perguntando(S(kMsgConfirmaExclusaoSerie));
}

void ControleSerieEntrada::exclui(int linha)
{
    if (linha < 0 || linha >= m_linhas.size() || bloqueada(linha))
        return;
    if (m_linhas.size() > 1)
        m_linhas.removeAt(linha);
    else
        m_linhas[0].clear();
    if (m_quantidade > Decimal())
        m_quantidade -= Decimal(1);
    if (m_quantidade < Decimal())
        m_quantidade = Decimal();
    cursor = std::min<int>(linha, int(m_linhas.size()) - 1);
    atualizaNumeracao();
}

shell::Recusa ControleSerieEntrada::BtNumSerieClick(const QString &inicioDigitado, const QString &fimDigitado)
{
    limpaNumeracao = false;
    if (!editavel())
        return shell::Recusa::de(S(kMsgSemQuantidadeNumeracao));
    const QString inicio = inicioDigitado.trimmed();
    const QString fim =
        fimDigitado.trimmed().isEmpty() ? QString::number(m_linhas.size()) : fimDigitado.trimmed();
    if (inicio.isEmpty())
        return {};
    const auto alerta = [](const QString &texto, const QString &campo = {}) {
        return shell::Recusa::de(texto, campo).comTitulo(S(kTituloAlerta));
    };
    if (inicio.size() > m_item.tamanhoSerial || fim.size() > m_item.tamanhoSerial)
        return alerta(S(kMsgNumeroExcedeTamanho) + QString::number(m_item.tamanhoSerial) +
                      QStringLiteral(" caracteres permitidos."));
    const int largura = int(std::max(inicio.size(), fim.size()));
    bool okIni = false, okFim = false;
    const qint64 ini = soDigitos(inicio) ? inicio.toLongLong(&okIni) : 0;
    const qint64 ult = soDigitos(fim) ? fim.toLongLong(&okFim) : 0;
    if (!okIni || !okFim)
        return alerta(S(kMsgNumeracaoSoNumeros));
    if (ini > ult) {
        limpaNumeracao = true;
        foco = QStringLiteral("EdtNumIni");
        return alerta(S(kMsgNumeroInicialMaior), QStringLiteral("EdtNumIni"));
    }
    // From the cursor's row down to the last one and no further: the numbers that do not fit are not
    // written over the last row.
    const qint64 cabem = qint64(m_linhas.size()) - cursor;
    const qint64 fimReal = ult - ini + 1 > cabem ? ini + cabem - 1 : ult;
    for (qint64 n = ini; n <= fimReal; ++n) {
        const int linha = cursor;
        if (!bloqueada(linha))
            m_linhas[linha] = QString::number(n).rightJustified(largura, u'0');
        if (shell::Recusa r = FValidaNumSer(linha))
            return r;
        if (cursor < m_linhas.size() - 1)
            ++cursor;
    }
    foco = QStringLiteral("BtOk");
    m_numeracao = false;
    limpaNumeracao = true;
    return {};
}

void ControleSerieEntrada::BtLimparClick()
{
    if (!editavel())
        return;
    for (int i = 0; i < m_linhas.size(); ++i)
        if (!bloqueada(i))
            m_linhas[i].clear();
    m_numeracao = true;
    cursor = 0;
    foco = QStringLiteral("SgItens");
}

shell::Recusa ControleSerieEntrada::BtOkClick(db::Conexao &conexao, const ChaveEntrada &chave)
{
    if (!editavel())
        return shell::Recusa::de(S(kMsgSemQuantidadeSerie));
    const auto seleciona = [&](int linha, const QString &texto, bool limpa) {
        cursor = linha;
        foco = QStringLiteral("SgItens");
        if (limpa)
            m_linhas[linha].clear();
        return shell::Recusa::de(texto, QStringLiteral("SgItens"));
    };
    for (int i = 0; i < m_linhas.size(); ++i) {
        if (!FValidaTamanhoSerie(m_linhas[i]))
            return seleciona(i, S(kMsgSerieMais20), false);
        if (!FValidaCaracteresSerie(m_linhas[i]))
            return seleciona(i, S(kMsgSerieCaracteres), true);
    }
    QStringList vistas;
    for (int i = 0; i < m_linhas.size(); ++i) {
        const QString &s = m_linhas[i];
        if (s.size() > m_item.tamanhoSerial)
            return seleciona(i, textoTamanho(), true);
        if (!s.isEmpty() && vistas.contains(s))
            return seleciona(i, QStringLiteral("O nº de série ") + s + QStringLiteral(" já foi informado!"),
                             false);
        vistas << s;
    }
    for (int i = 0; i < m_linhas.size(); ++i)
        if (m_linhas[i].isEmpty())
            return seleciona(i, S(kMsgPreenchaSeriais), false);
    // A serial the entry did not hold yet must not be in stock through another document.
    const QString prod = FCodigoPreenchido(m_item.codProd, 6);
    for (int i = 0; i < m_linhas.size(); ++i) {
        const bool daCopia = std::any_of(m_copia.begin(), m_copia.end(), [&](const SerieEntrada &s) {
            return FCodigoPreenchido(s.codProd, 6) == prod && s.numSerie == m_linhas[i];
        });
        if (!daCopia && FSerieEmEstoque(conexao, chave, prod, m_linhas[i]))
            return seleciona(i, S(kMsgSerieEmEstoque) + QStringLiteral("\rNº Série: ") + m_linhas[i], false);
    }
    return {};
}

SeriesConfirmadas ControleSerieEntrada::PSalvaNumSer() const
{
    SeriesConfirmadas r;
    r.quantidade = m_quantidade;
    const QString prod = FCodigoPreenchido(m_item.codProd, 6);
    for (const QString &numero : m_linhas) {
        SerieEntrada s;
        const auto copia = std::find_if(m_copia.begin(), m_copia.end(), [&](const SerieEntrada &c) {
            return FCodigoPreenchido(c.codProd, 6) == prod && c.numSerie == numero;
        });
        if (copia != m_copia.end()) {
            s = *copia;
        } else {
            s.dtMovimento = m_item.dataMovimento;
            s.precoCusto = m_item.precoNf;
        }
        s.numSerie = numero;
        s.codProd = m_item.codProd;
        s.codEmpresa = m_item.codEmpresa;
        s.documento = m_item.numeroNf;
        s.codigoAgente = m_item.codFornec;
        r.series.push_back(std::move(s));
    }
    return r;
}

bool FFaltaInformarNumSer(const EntradaProdutos &e, const QString &codProd)
{
    const QString prod = FCodigoPreenchido(codProd, 6);
    const auto n = std::count_if(e.seriesItem.begin(), e.seriesItem.end(), [&](const SerieEntrada &s) {
        return FCodigoPreenchido(s.codProd, 6) == prod;
    });
    const Decimal q = shell::FArredonda(0, shell::FValorDigitado(e.texto(QStringLiteral("Quantidade"))));
    return q > Decimal(static_cast<long long>(n));
}

OrigemTroca SerieOrigemExit2(const std::vector<SerieEntrada> &series, const QString &codProd, QString &texto,
                             int tamanhoSerial)
{
    texto = texto.trimmed();
    const auto falha = [&](const char *msg) {
        texto.clear();
        return OrigemTroca{shell::Recusa::de(S(msg), QStringLiteral("SerieOrigem")), std::nullopt};
    };
    if (texto.isEmpty())
        return falha(kMsgOrigemBranco);
    const QString prod = FCodigoPreenchido(codProd, 6);
    const auto it = std::find_if(series.begin(), series.end(), [&](const SerieEntrada &s) {
        return FCodigoPreenchido(s.codProd, 6) == prod && s.numSerie == texto;
    });
    if (it == series.end())
        return falha(kMsgOrigemNaoEncontrada);
    if (it->bloqueado)
        return {shell::Recusa::de(S(kMsgSerieNaoAlterar), QStringLiteral("SerieOrigem"),
                                  TipoMensagem::Informacao),
                std::nullopt};
    if (texto.size() > tamanhoSerial) {
        texto.clear();
        return {shell::Recusa::de(S(kMsgSerieTamanhoTroca) + QString::number(tamanhoSerial) +
                                      QStringLiteral(" caracteres!"),
                                  QStringLiteral("SerieOrigem")),
                std::nullopt};
    }
    return {{}, std::size_t(it - series.begin())};
}

shell::Recusa SerieDestinoExit2(db::Conexao &conexao, const ChaveEntrada &chave,
                                const std::vector<SerieEntrada> &series, const QString &codProd,
                                QString &texto, int tamanhoSerial)
{
    texto = texto.trimmed();
    const auto falha = [&](const QString &msg) {
        texto.clear();
        return shell::Recusa::de(msg, QStringLiteral("SerieDestino"));
    };
    if (texto.isEmpty())
        return falha(S(kMsgDestinoBranco));
    if (texto.size() > tamanhoSerial)
        return falha(S(kMsgSerieTamanhoTroca) + QString::number(tamanhoSerial) +
                     QStringLiteral(" caracteres!"));
    // The item holding the same serial twice would bring one unit in with two rows of one serial.
    const QString prod = FCodigoPreenchido(codProd, 6);
    if (std::any_of(series.begin(), series.end(), [&](const SerieEntrada &s) {
            return FCodigoPreenchido(s.codProd, 6) == prod && s.numSerie == texto;
        }))
        return falha(S(kMsgSerieJaNaLista) + produtoEntreAspas(codProd) + u'.');
    if (FSerieEmEstoque(conexao, chave, prod, texto))
        return falha(S(kMsgSerieEmEstoque));
    return {};
}

shell::Recusa FTrocaSerie(db::Conexao &conexao, const ChaveEntrada &chave, std::vector<SerieEntrada> &series,
                          const QString &codProd, QString &origem, QString &destino, int tamanhoSerial)
{
    const OrigemTroca o = SerieOrigemExit2(series, codProd, origem, tamanhoSerial);
    if (o.recusa)
        return o.recusa;
    if (shell::Recusa r = SerieDestinoExit2(conexao, chave, series, codProd, destino, tamanhoSerial))
        return r;
    series[*o.indice].numSerie = destino;
    return {};
}

QString FJuntaProdutos(const QStringList &produtos)
{
    QStringList q;
    for (const QString &p : produtos)
        q << produtoEntreAspas(p);
    if (q.size() <= 1)
        return q.join(QString());
    const QString ultimo = q.takeLast();
    return q.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultimo;
}

QString FApagaSerie(db::Conexao &conexao, const shell::Sessao &sessao, const ChaveEntrada &chave,
                    const QString &produto)
{
    shell::exigeTransacao(conexao, QStringLiteral("FApagaSerie"));
    const QString empresa = FCodigoPreenchido(chave.codEmpresa, 2);
    const QString fornec = FCodigoPreenchido(chave.codFornec, 6);
    const QString numero = chave.numeroNf.trimmed();
    const bool todos = produto == QLatin1String("*");
    const shell::SeriesDocumento lista =
        shell::PListaSeriesDocumento(conexao, {}, empresa, QStringLiteral("01"), numero, fornec, false);
    if (lista.quantidade == 0)
        return {};
    QStringList presos;
    for (const QString &p : lista.produtos)
        if (!presos.contains(p.trimmed()))
            presos << p.trimmed();
    const QString prod = todos ? QString() : FCodigoPreenchido(produto, 6);
    if (!todos && presos.contains(prod))
        return produtoEntreAspas(prod);
    const QString sql =
        QStringLiteral(
            "SELECT NUMSERIE, CODPROD, ULTIMOMOV FROM CONTSER WHERE CODEMPRESA = :E AND TIPOMOV = "
            "'01' AND DOCUMENTO = :N AND CODIGOAGENTE = :F%1 ORDER BY CODEMPRESA, TIPOMOV, CODPROD, "
            "NUMSERIE")
            .arg(todos ? QString() : QStringLiteral(" AND CODPROD = :P"));
    const db::Resultado r = todos ? conexao.consultar(sql, {{QStringLiteral("E"), empresa},
                                                            {QStringLiteral("N"), numero},
                                                            {QStringLiteral("F"), fornec}})
                                  : conexao.consultar(sql, {{QStringLiteral("E"), empresa},
                                                            {QStringLiteral("N"), numero},
                                                            {QStringLiteral("F"), fornec},
                                                            {QStringLiteral("P"), prod}});
    for (int i = 0; i < r.quantidade(); ++i) {
        const QString codProd = r[i].texto(u"CODPROD").trimmed();
        if (todos && presos.contains(codProd))
            continue;
        shell::FExcluiUltimoMovSerie(conexao, sessao, r[i].texto(u"NUMSERIE").trimmed(), codProd,
                                     r[i].inteiro(u"ULTIMOMOV"));
    }
    return todos ? FJuntaProdutos(presos) : QString();
}

} // namespace compras
