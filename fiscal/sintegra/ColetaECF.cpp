#include "fiscal/sintegra/ColetaECF.h"

#include "fiscal/sintegra/ConsultasSintegra.h"
#include "shell/db/Conexao.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Senhas.h"
#include "station/DadosRedZ.h"

#include <QHash>
#include <QSet>

#include <map>

namespace sintegra {

namespace {

const Decimal kUmCentavo = Decimal::doTexto(u"0.01");

Decimal r2(const Decimal &v)
{
    return shell::FArredonda(2, v);
}

QString aaaammdd(const QDate &d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

QString decodificaSerie(const QString &armazenada)
{
    const QString s = armazenada.trimmed();
    return s.isEmpty() ? QString() : shell::FDecodificaSenha(s, static_cast<int>(s.size() / 3)).trimmed();
}

// The rows kept by hand of one table, grouped by the key the gatherer looks them up by.
template <typename Linha> using Gravadas = QHash<QString, std::vector<Linha>>;

struct DadosPeriodo
{
    bool porEmpresa = false, encerraTemCancelado = false, mapaResumo = false;
    // Day range of the coupons of each machine and day (ENCERRA.MAQUINA).
    QHash<QString, std::pair<qint64, qint64>> faixaCupons;
    QHash<QString, QString> croPorMaquinaDia;
    // Z reductions by serial and day: the header and its totals.
    struct Reducao
    {
        Decimal TotalizadorGeral;
        qint64 MapaResumo = 0;
        std::vector<std::pair<QString, Decimal>> totais;
    };
    QHash<QString, Reducao> reducoes;
    Gravadas<Registro60M> g60M;
    Gravadas<Registro60A> g60A;
    Gravadas<Registro60D> g60D;
    Gravadas<Registro60I> g60I;
    Gravadas<Registro60R> g60R;
    QSet<QString> gravadasUsadas;
};

QString chave2(const QString &a, const QString &b)
{
    return juntaChave({a, b});
}

void leGravadas(db::Conexao &conexao, const shell::Sessao &sessao, const QDate &inicio, const QDate &fim,
                const OpcoesGeracao &o, DadosPeriodo &p)
{
    const std::vector<std::pair<QString, db::Valor>> par = {
        {QStringLiteral("EMPRESA"), sessao.CodEmpresaAtual},
        {QStringLiteral("INICIO"), inicio},
        {QStringLiteral("FIM"), fim},
        {QStringLiteral("MES"), o.DataInicial.mid(3, 2) + o.DataInicial.mid(6, 4)}};
    const QString periodo =
        QStringLiteral(" WHERE CODEMPRESA = :EMPRESA AND DATAEMISSAO BETWEEN :INICIO AND :FIM");
    for (const db::Linha &l :
         conexao.consultarComPresentes(QStringLiteral("SELECT * FROM SINTEGRA60M") + periodo +
                                           QStringLiteral(" ORDER BY NUMSERIE, DATAEMISSAO"),
                                       par)) {
        Registro60M r;
        r.DataEmissao = aaaammdd(l.data(u"DATAEMISSAO"));
        r.NumSerie = l.texto(u"NUMSERIE").trimmed();
        r.CupomInicial = l.texto(u"CUPOMINICIAL");
        r.ReducaoZ = l.texto(u"REDUCAOZ");
        r.ReinicioOperacao = l.texto(u"REINICIOOPERACAO");
        r.TotalizadorGeral = l.decimal(u"TOTALIZADORGERAL");
        p.g60M[chave2(r.NumSerie, r.DataEmissao)].push_back(r);
    }
    for (const db::Linha &l :
         conexao.consultarComPresentes(QStringLiteral("SELECT * FROM SINTEGRA60A") + periodo +
                                           QStringLiteral(" ORDER BY NUMSERIE, DATAEMISSAO, ALIQICM"),
                                       par)) {
        Registro60A r;
        r.DataEmissao = aaaammdd(l.data(u"DATAEMISSAO"));
        r.NumSerie = l.texto(u"NUMSERIE").trimmed();
        r.AliqICMS = l.texto(u"ALIQICM").trimmed();
        r.ValorTotal = l.decimal(u"VALORTOTAL");
        p.g60A[chave2(r.NumSerie, r.DataEmissao)].push_back(r);
    }
    if (o.GeraReg60D) {
        for (const db::Linha &l : conexao.consultarComPresentes(
                 QStringLiteral("SELECT * FROM SINTEGRA60D") + periodo +
                     QStringLiteral(" ORDER BY NUMSERIE, DATAEMISSAO, CODPROD, ALIQICM"),
                 par)) {
            Registro60D r;
            r.DataEmissao = aaaammdd(l.data(u"DATAEMISSAO"));
            r.NumSerie = l.texto(u"NUMSERIE").trimmed();
            r.CodProd = l.texto(u"CODPROD").trimmed();
            r.AliqICMS = l.texto(u"ALIQICM").trimmed();
            r.Quantidade = l.decimal(u"QUANTIDADE");
            r.ValorTotal = l.decimal(u"VALORTOTAL");
            r.BaseCalc = l.decimal(u"BASECALC");
            r.ValorICMS = l.decimal(u"VALORICM");
            p.g60D[juntaChave({r.NumSerie, r.CodProd, r.DataEmissao})].push_back(r);
        }
    }
    if (o.GeraReg60I) {
        for (const db::Linha &l :
             conexao.consultarComPresentes(QStringLiteral("SELECT * FROM SINTEGRA60I") + periodo +
                                               QStringLiteral(" ORDER BY NUMSERIE, DATAEMISSAO, CUPOM, ITEM"),
                                           par)) {
            Registro60I r;
            r.DataEmissao = aaaammdd(l.data(u"DATAEMISSAO"));
            r.NumSerie = l.texto(u"NUMSERIE").trimmed();
            r.CodProd = l.texto(u"CODPROD").trimmed();
            r.Modelo = QStringLiteral("2D");
            r.AliqICMS = l.texto(u"ALIQICM").trimmed();
            r.Cupom = l.texto(u"CUPOM");
            r.Item = l.texto(u"ITEM");
            r.Quantidade = l.decimal(u"QUANTIDADE");
            r.ValorTotal = l.decimal(u"VALORTOTAL");
            r.BaseCalc = l.decimal(u"BASECALC");
            r.ValorICMS = l.decimal(u"VALORICM");
            p.g60I[chave2(r.NumSerie, r.DataEmissao)].push_back(r);
        }
    }
    if (!o.GeraSAPI) {
        for (const db::Linha &l : conexao.consultarComPresentes(
                 QStringLiteral(
                     "SELECT * FROM SINTEGRA60R WHERE CODEMPRESA = :EMPRESA AND MES_ANO = :MES ORDER BY "
                     "NUMSERIE, CODPROD, ALIQICM"),
                 par)) {
            Registro60R r;
            r.CodProd = l.texto(u"CODPROD").trimmed();
            r.DtEmissao = l.texto(u"MES_ANO");
            r.AliqICMS = l.texto(u"ALIQICM").trimmed();
            r.Quantidade = l.decimal(u"QUANTIDADE");
            r.ValorProd = l.decimal(u"VALORPROD");
            r.BaseICMS = l.decimal(u"BASECALC");
            p.g60R[chave2(l.texto(u"NUMSERIE").trimmed(), r.DtEmissao)].push_back(r);
        }
    }
}

void leReducoes(db::Conexao &conexao, const QDate &inicio, const QDate &fim, DadosPeriodo &p)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT C.NUMSERIE, C.DATAREDUCAO, C.TOTALIZADORGERAL, C.MAPARESUMO, I.ICMS, I.VALORICMS "
            "FROM REDUCAOZ_C C LEFT JOIN REDUCAOZ_I I ON I.NUMSERIE = C.NUMSERIE AND I.DATAREDUCAO = "
            "C.DATAREDUCAO WHERE C.DATAREDUCAO BETWEEN :INICIO AND :FIM ORDER BY C.NUMSERIE, "
            "C.DATAREDUCAO, I.ICMS"),
        {{QStringLiteral("INICIO"), inicio}, {QStringLiteral("FIM"), fim}});
    for (const db::Linha &l : r) {
        DadosPeriodo::Reducao &z =
            p.reducoes[chave2(l.texto(u"NUMSERIE").trimmed(), aaaammdd(l.data(u"DATAREDUCAO")))];
        z.TotalizadorGeral = l.decimal(u"TOTALIZADORGERAL");
        z.MapaResumo = l.nulo(u"MAPARESUMO") ? 0 : l.inteiro(u"MAPARESUMO");
        if (!l.nulo(u"ICMS")) {
            z.totais.emplace_back(l.texto(u"ICMS"), l.decimal(u"VALORICMS"));
        }
    }
}

QString emiteMapaResumo(db::Conexao &conexao)
{
    if (!shell::FExisteCampo(conexao, QStringLiteral("PARALIV"), QStringLiteral("EMITEMAPARESUMO"))) {
        return QStringLiteral("N");
    }
    const db::Resultado r = conexao.consultar(QStringLiteral("SELECT FIRST 1 EMITEMAPARESUMO FROM PARALIV"));
    return r.vazio() ? QStringLiteral("N") : r.primeira().texto(u"EMITEMAPARESUMO").trimmed();
}

// The running state of the gathering: products and tank codes looked up once each.
struct Coleta
{
    db::Conexao &conexao;
    const shell::Sessao &sessao;
    const OpcoesGeracao &o;
    TDMSintegra &dm;
    DadosPeriodo p;
    QHash<QString, QString> produtos, tanques;
    QHash<QString, std::optional<posto::DadosRedZ>> dadosRedZ;

    QString produto(const QString &cod)
    {
        const auto it = produtos.constFind(cod);
        if (it != produtos.constEnd()) {
            return *it;
        }
        return *produtos.insert(cod, PVerificaProduto(conexao, dm, cod));
    }
    QString tanque(const QString &cod)
    {
        const auto it = tanques.constFind(cod);
        if (it != tanques.constEnd()) {
            return *it;
        }
        return *tanques.insert(cod, PCodTabSefTanque(conexao, cod));
    }
};

Registro60A &linha60A(TDMSintegra &dm, const QString &dia, const QString &serie, const QString &aliq)
{
    const QString chave = juntaChave({dia, serie, aliq});
    if (Registro60A *l = dm.Tipo60A.procura(chave)) {
        return *l;
    }
    Registro60A novo;
    novo.DataEmissao = dia;
    novo.NumSerie = serie;
    novo.AliqICMS = aliq;
    return dm.Tipo60A.acrescentaComChave(chave, std::move(novo));
}

void registro60M(Coleta &c, const db::Linha &l, const QString &dia, const QString &serie, const QDate &data)
{
    TDMSintegra &dm = c.dm;
    const QString chave = chave2(dia, serie);
    if (dm.Tipo60M.procura(chave)) {
        return;
    }
    const QString maquina = l.texto(u"MAQUINA");
    const auto faixa = c.p.faixaCupons.value(chave2(maquina, dia));
    QString cupomInicial = shell::FZeroEsquerda(QString::number(faixa.first), 6);
    if (cupomInicial == QLatin1String("000000")) {
        cupomInicial = QStringLiteral("000001");
    }
    const QString cupomFinal = shell::FZeroEsquerda(QString::number(faixa.second), 6);
    const QString diaTexto = data.toString(QStringLiteral("dd/MM/yyyy"));
    const auto itRedZ = c.dadosRedZ.constFind(chave2(maquina, dia));
    const std::optional<posto::DadosRedZ> redZ =
        itRedZ != c.dadosRedZ.constEnd()
            ? *itRedZ
            : *c.dadosRedZ.insert(chave2(maquina, dia),
                                  posto::FLeDadosRedZ(c.conexao, c.sessao.CodEmpresaAtual, maquina, data));
    bool daImpressora = false;
    Decimal totalizador;
    qint64 contador = faixa.second + 1;
    // Positions of the totals ECFGERAL keeps: net sale, cancellations and discounts.
    const auto indice = [](const char *coluna) {
        for (int i = 0; i < posto::QuantidadeValoresRedZ; ++i) {
            if (qstrcmp(posto::ColunasValoresRedZ[static_cast<std::size_t>(i)], coluna) == 0) {
                return static_cast<std::size_t>(i);
            }
        }
        return std::size_t(0);
    };
    if (redZ && redZ->valores[indice("TOTVENDLIQ")] + redZ->valores[indice("CANCELAMENTO")] +
                        redZ->valores[indice("DESCONTOS")] >
                    Decimal()) {
        daImpressora = true;
        totalizador = redZ->valores[indice("GRADTOTAL")];
        contador = redZ->numUltRed.trimmed().toLongLong();
    } else if (!c.p.mapaResumo) {
        dm.PAdicionaErro(QStringLiteral("A Redução Z não foi lançada em: ") + diaTexto +
                         QStringLiteral(" para o maquina ") + maquina);
    } else {
        const auto z = c.p.reducoes.constFind(chave2(serie, dia));
        if (z == c.p.reducoes.constEnd()) {
            dm.PAdicionaErro(QStringLiteral("A Redução Z não foi lançada em: ") + diaTexto +
                             QStringLiteral(" para o maquina ") + maquina);
        } else {
            daImpressora = true;
            totalizador = z->TotalizadorGeral;
            if (z->MapaResumo < 1) {
                dm.PAdicionaErro(QStringLiteral("O Mapa resumo não foi emitido em: ") + diaTexto +
                                 QStringLiteral(" para o maquina ") + maquina);
            } else {
                contador = z->MapaResumo;
            }
        }
    }
    const auto gravadas = c.p.g60M.constFind(chave2(serie, dia));
    if (gravadas != c.p.g60M.constEnd()) {
        for (Registro60M r : *gravadas) {
            r.maquina = maquina.mid(1, 3);
            r.Modelo = QStringLiteral("2D");
            r.CupomFinal = cupomFinal;
            r.MapaResumo = static_cast<int>(contador);
            r.VendaBruta = Decimal();
            r.ECFGeral = daImpressora;
            if (!dm.Tipo60M.procura(chave2(r.DataEmissao, r.NumSerie))) {
                dm.Tipo60M.acrescentaComChave(chave2(r.DataEmissao, r.NumSerie), std::move(r));
            }
        }
        return;
    }
    Registro60M r;
    r.DataEmissao = dia;
    r.NumSerie = serie;
    r.maquina = maquina.mid(1, 3);
    r.Modelo = QStringLiteral("2D");
    r.CupomInicial = cupomInicial;
    r.CupomFinal = cupomFinal;
    r.ReducaoZ = shell::FZeroEsquerda(QString::number(contador), 6);
    r.MapaResumo = static_cast<int>(contador);
    const QString cro = c.p.croPorMaquinaDia.value(chave2(maquina, dia)).trimmed();
    r.ReinicioOperacao = cro.isEmpty() ? QStringLiteral("000") : cro.mid(1, 3);
    r.TotalizadorGeral = totalizador;
    r.ECFGeral = daImpressora;
    dm.Tipo60M.acrescentaComChave(chave, std::move(r));
}

// Appends a printer day's rows kept by hand once; true when there are any.
template <typename Linha, typename Chave>
bool usaGravadas(DadosPeriodo &p, const Gravadas<Linha> &g, const QString &chave, const QString &tabela,
                 Tabela<Linha> &destino, TDMSintegra &dm, Chave chaveLinha)
{
    const auto it = g.constFind(chave);
    if (it == g.constEnd()) {
        return false;
    }
    if (!p.gravadasUsadas.contains(tabela + chave)) {
        p.gravadasUsadas.insert(tabela + chave);
        for (const Linha &l : *it) {
            destino.acrescentaComChave(chaveLinha(l), l);
            if constexpr (requires { l.CodProd; }) {
                dm.PAdicionaTipo75(l.CodProd, kOrigemProduto);
            }
        }
    }
    return true;
}

} // namespace

ValoresItemECF FValoresItemECF(const Decimal &bruto, const Decimal &descontoItem, const Decimal &liquidoCupom,
                               const Decimal &descontoCupom, const Decimal &acrescimoCupom)
{
    ValoresItemECF v;
    if (!liquidoCupom.zero()) {
        v.Share = (bruto - descontoItem).dividido(liquidoCupom, 12);
        if (v.Share > Decimal(1) || v.Share.negativo()) {
            v.Share = Decimal();
        }
    }
    v.Acrescimo = acrescimoCupom * v.Share;
    v.Desconto = descontoItem + descontoCupom * v.Share;
    if (r2(v.Desconto) >= r2(bruto)) {
        v.Desconto = r2(bruto) - kUmCentavo;
    }
    v.Liquido = bruto - v.Desconto + v.Acrescimo;
    return v;
}

QString FCodigoAliquotaECF(bool servico, const QString &tipoAliqZero, const Decimal &aliquota)
{
    const QString t = tipoAliqZero.trimmed();
    if (servico) {
        return QStringLiteral("ISS");
    }
    if (t == QLatin1String("1")) {
        return QStringLiteral("N");
    }
    if (t == QLatin1String("2")) {
        return QStringLiteral("F");
    }
    if (t == QLatin1String("3") || aliquota.zero()) {
        return QStringLiteral("I");
    }
    return shell::FNumeroZerosEsquerda(4, 0, aliquota * Decimal(100));
}

bool FAliquotaTributada(const QString &codigo)
{
    return codigo != QLatin1String("N") && codigo != QLatin1String("ISS") && codigo != QLatin1String("F") &&
           codigo != QLatin1String("I");
}

QString FAliquotaTotalizadorZ(const QString &totalizador)
{
    const QString t = totalizador.trimmed().toUpper();
    if (t.contains(QLatin1Char('S'))) {
        return QStringLiteral("ISS");
    }
    if (t.startsWith(QLatin1Char('T'))) {
        return t.mid(1, 4);
    }
    return t.left(1);
}

void PVerificaECF(db::Conexao &conexao, const shell::Sessao &sessao, const OpcoesGeracao &o, TDMSintegra &dm)
{
    Coleta c{conexao, sessao, o, dm, {}, {}, {}, {}};
    DadosPeriodo &p = c.p;
    const QDate inicio = shell::textoParaData(o.DataInicial);
    const QDate fim = shell::textoParaData(o.DataFinal);
    p.porEmpresa = shell::FExisteCampo(conexao, QStringLiteral("PDVFISC"), QStringLiteral("CODEMPRESA"));
    p.encerraTemCancelado =
        p.porEmpresa && shell::FExisteCampo(conexao, QStringLiteral("ENCERRA"), QStringLiteral("CANCELADO"));
    p.mapaResumo = emiteMapaResumo(conexao) == QLatin1String("S");
    const bool temTipoAliqZero =
        shell::FExisteCampo(conexao, QStringLiteral("VENDPDV"), QStringLiteral("TIPOALIQZERO"));
    const bool temCro = shell::FExisteCampo(conexao, QStringLiteral("ENCERRA"), QStringLiteral("CRO"));
    leGravadas(conexao, sessao, inicio, fim, o, p);
    if (p.mapaResumo) {
        leReducoes(conexao, inicio, fim, p);
    }
    const std::vector<std::pair<QString, db::Valor>> periodo = {
        {QStringLiteral("EMPRESA"), sessao.CodEmpresaAtual},
        {QStringLiteral("INICIO"), inicio},
        {QStringLiteral("FIM"), fim}};
    const QString daFilial = p.porEmpresa ? QStringLiteral(" AND E.CODEMPRESA = :EMPRESA") : QString();
    // The day's coupon range of each machine, in one read for the month.
    for (const db::Linha &l : conexao.consultarComPresentes(
             QStringLiteral("SELECT E.MAQUINA, E.DT_MOVIMENTO, MIN(CAST(E.CUPOM AS BIGINT)) AS PRIMEIRO, "
                            "MAX(CAST(E.CUPOM AS BIGINT)) AS ULTIMO") +
                 (temCro ? QStringLiteral(", MAX(E.CRO) AS CRO") : QString()) +
                 QStringLiteral(" FROM ENCERRA E WHERE E.DT_MOVIMENTO BETWEEN :INICIO AND :FIM "
                                "AND E.CUPOM SIMILAR TO '[0-9]+'") +
                 daFilial + QStringLiteral(" GROUP BY E.MAQUINA, E.DT_MOVIMENTO"),
             periodo)) {
        const QString chave = chave2(l.texto(u"MAQUINA"), aaaammdd(l.data(u"DT_MOVIMENTO")));
        p.faixaCupons.insert(chave, {l.inteiro(u"PRIMEIRO"), l.inteiro(u"ULTIMO")});
        if (temCro) {
            p.croPorMaquinaDia.insert(chave, l.texto(u"CRO"));
        }
    }

    // The coupon items of the period with their coupon's net total (cancelled items included).
    const QString mesmaFilial = p.porEmpresa ? QStringLiteral(" AND E.CODEMPRESA = V.CODEMPRESA") : QString();
    const QString particao =
        p.porEmpresa ? QStringLiteral("V.CODEMPRESA, V.PDV, V.CUPOM") : QStringLiteral("V.PDV, V.CUPOM");
    const db::Resultado itens = conexao.consultarComPresentes(
        QStringLiteral(
            "SELECT F.NUMSERIE, E.DT_MOVIMENTO, E.MAQUINA, E.VLRDESCONTO, E.VLRACRESCIMO, V.PDV, "
            "V.CUPOM, V.ITEM, V.CODPROD, V.QUANTIDADE, V.VLRUNIT, V.VLRDESC, V.ALIQICMS, V.CANCELADO, "
            "P.TIPOPROD") +
            (temTipoAliqZero ? QStringLiteral(", V.TIPOALIQZERO") : QString()) +
            QStringLiteral(
                ", SUM(COALESCE(V.QUANTIDADE, 0) * COALESCE(V.VLRUNIT, 0) - COALESCE(V.VLRDESC, 0)) "
                "OVER (PARTITION BY ") +
            particao +
            QStringLiteral(
                ") AS LIQUIDOCUPOM FROM VENDPDV V INNER JOIN ENCERRA E ON E.PDV = V.PDV AND E.CUPOM = "
                "V.CUPOM") +
            mesmaFilial +
            QStringLiteral(" INNER JOIN PDVFISC F ON F.MAQUINA = SUBSTRING(E.MAQUINA FROM 2 FOR 3)") +
            (p.porEmpresa ? QStringLiteral(" AND F.CODEMPRESA = V.CODEMPRESA") : QString()) +
            QStringLiteral(
                " INNER JOIN PRODUTO P ON P.CODPROD = V.CODPROD WHERE E.DT_MOVIMENTO BETWEEN :INICIO "
                "AND :FIM") +
            daFilial + QStringLiteral(" ORDER BY F.NUMSERIE, E.DT_MOVIMENTO, V.PDV, V.CUPOM, V.ITEM"),
        periodo);
    const QString mes = o.DataInicial.mid(3, 2) + o.DataInicial.mid(6, 4);
    const int total = itens.quantidade();
    dm.PMostraPasso(QStringLiteral("Verificando ECF"), 0, total);
    QHash<QString, QString> series;
    int feito = 0;
    for (const db::Linha &l : itens) {
        if (l.texto(u"CUPOM").trimmed() == QLatin1String("000000")) {
            continue;
        }
        dm.PMostraPasso(QStringLiteral("Verificando ECF"), ++feito, total);
        const QString armazenada = l.texto(u"NUMSERIE");
        auto itSerie = series.constFind(armazenada);
        if (itSerie == series.constEnd()) {
            itSerie = series.insert(armazenada, decodificaSerie(armazenada));
        }
        const QString serie = *itSerie;
        const QDate data = l.data(u"DT_MOVIMENTO");
        const QString dia = aaaammdd(data);
        const QString prod = c.produto(l.texto(u"CODPROD"));
        const Decimal qtde = l.decimal(u"QUANTIDADE");
        const Decimal bruto = qtde * l.decimal(u"VLRUNIT");
        const Decimal aliquota = l.decimal(u"ALIQICMS");
        const ValoresItemECF v = FValoresItemECF(bruto, l.decimal(u"VLRDESC"), l.decimal(u"LIQUIDOCUPOM"),
                                                 l.decimal(u"VLRDESCONTO"), l.decimal(u"VLRACRESCIMO"));
        const QString aliq =
            FCodigoAliquotaECF(l.texto(u"TIPOPROD").trimmed() == QLatin1String("S"),
                               temTipoAliqZero ? l.texto(u"TIPOALIQZERO") : QString(), aliquota);
        const bool tributada = FAliquotaTributada(aliq);
        const bool cancelado = l.texto(u"CANCELADO").trimmed() == QLatin1String("S");
        const Decimal icms = std::max(aliquota * v.Liquido / Decimal(100), kUmCentavo);

        registro60M(c, l, dia, serie, data);

        if (!usaGravadas(p, p.g60A, chave2(serie, dia), QStringLiteral("60A"), dm.Tipo60A, dm,
                         [](const Registro60A &r) {
                             return juntaChave({r.DataEmissao, r.NumSerie, r.AliqICMS});
                         })) {
            const auto z = p.mapaResumo ? p.reducoes.constFind(chave2(serie, dia)) : p.reducoes.constEnd();
            if (z != p.reducoes.constEnd() && !z->totais.empty()) {
                // The Z reduction's totals stand for the day: each once, two mapping to one code included.
                if (!p.gravadasUsadas.contains(QStringLiteral("Z") + chave2(serie, dia))) {
                    p.gravadasUsadas.insert(QStringLiteral("Z") + chave2(serie, dia));
                    for (const auto &[codigo, valor] : z->totais) {
                        Registro60A r;
                        r.DataEmissao = dia;
                        r.NumSerie = serie;
                        r.AliqICMS = FAliquotaTotalizadorZ(codigo);
                        r.ValorTotal = valor;
                        dm.Tipo60A.acrescenta(std::move(r));
                    }
                }
            } else if (!cancelado) {
                linha60A(dm, dia, serie, aliq).ValorTotal += v.Liquido;
            }
            if (r2(v.Desconto) > Decimal()) {
                linha60A(dm, dia, serie, QStringLiteral("DESC")).ValorTotal += v.Desconto;
            }
        }

        if (o.GeraReg60D &&
            !usaGravadas(p, p.g60D, juntaChave({serie, prod, dia}), QStringLiteral("60D"), dm.Tipo60D, dm,
                         [](const Registro60D &r) {
                             return juntaChave({r.DataEmissao, r.NumSerie, r.CodProd, r.AliqICMS});
                         })) {
            // One row per rate: a product sold at two rates keeps each rate's totals apart.
            const QString chave = juntaChave({dia, serie, prod, aliq});
            Registro60D *r = dm.Tipo60D.procura(chave);
            if (!r) {
                Registro60D novo;
                novo.DataEmissao = dia;
                novo.NumSerie = serie;
                novo.CodProd = prod;
                novo.AliqICMS = aliq;
                r = &dm.Tipo60D.acrescentaComChave(chave, std::move(novo));
                dm.PAdicionaTipo75(prod, kOrigemProduto);
            }
            r->Quantidade += qtde;
            r->ValorTotal += v.Liquido;
            if (tributada) {
                r->BaseCalc += v.Liquido;
                r->ValorICMS = std::max(r->ValorICMS + aliquota * v.Liquido / Decimal(100), kUmCentavo);
            }
        }

        if (!o.GeraSAPI && !usaGravadas(p, p.g60R, chave2(serie, mes), QStringLiteral("60R"), dm.Tipo60R, dm,
                                        [](const Registro60R &r) {
                                            return juntaChave({r.DtEmissao, r.CodProd, r.AliqICMS});
                                        })) {
            // Keyed on the month, the product and the rate code: the rates of a product stay apart.
            const QString chave = juntaChave({mes, prod, aliq});
            Registro60R *r = dm.Tipo60R.procura(chave);
            if (!r) {
                Registro60R novo;
                novo.CodProd = prod;
                novo.DtEmissao = mes;
                novo.AliqICMS = aliq;
                r = &dm.Tipo60R.acrescentaComChave(chave, std::move(novo));
                dm.PAdicionaTipo75(prod, kOrigemProduto);
            }
            r->Quantidade += qtde;
            r->ValorProd += v.Liquido;
            r->BaseICMS += v.Liquido;
        }

        if (o.GeraReg60I &&
            !usaGravadas(p, p.g60I, chave2(serie, dia), QStringLiteral("60I"), dm.Tipo60I, dm,
                         [](const Registro60I &r) {
                             return juntaChave({r.DataEmissao, r.NumSerie, r.Cupom, r.Item, r.CodProd});
                         })) {
            Registro60I r;
            r.DataEmissao = dia;
            r.NumSerie = serie;
            r.CodProd = prod;
            r.Modelo = QStringLiteral("2D");
            r.Quantidade = qtde;
            // Without a quantity there is no unit value: the item's net value stands for it.
            r.ValorTotal = qtde.zero()
                               ? v.Liquido
                               : l.decimal(u"VLRUNIT") - (v.Desconto - v.Acrescimo).dividido(qtde, 10);
            if (tributada) {
                r.BaseCalc = v.Liquido;
                r.ValorICMS = icms;
            }
            r.Cupom = l.texto(u"CUPOM");
            r.Item = shell::FZeroEsquerda(l.texto(u"ITEM"), 3);
            r.AliqICMS = cancelado ? QStringLiteral("CANC") : aliq;
            dm.Tipo60I.acrescenta(std::move(r));
            dm.PAdicionaTipo75(prod, kOrigemProduto);
        }

        if (o.GeraGAM) {
            dm.PAdicionaTipo88EGam(dm.CNPJEmpresa, dm.InscEmpresa, prod, c.tanque(prod));
        }
    }

    // Stage 2: the cancellations of each printer day.
    dm.PMostraPasso(QStringLiteral("Verificando Cancelamentos ECF"));
    if (p.porEmpresa && p.encerraTemCancelado) {
        const db::Resultado r = conexao.consultarComPresentes(
            QStringLiteral(
                "SELECT X.DT_MOVIMENTO, X.NUMSERIE, SUM(X.VALOR) AS VALOR FROM (SELECT E.DT_MOVIMENTO, "
                "F.NUMSERIE, "
                "COALESCE(V.QUANTIDADE, 0) * COALESCE(V.VLRUNIT, 0) AS VALOR FROM ENCERRA E INNER JOIN "
                "VENDPDV V "
                "ON V.CODEMPRESA = E.CODEMPRESA AND V.PDV = E.PDV AND V.CUPOM = E.CUPOM INNER JOIN PDVFISC F "
                "ON "
                "F.CODEMPRESA = E.CODEMPRESA AND F.MAQUINA = SUBSTRING(E.MAQUINA FROM 2 FOR 3) WHERE "
                "E.CODEMPRESA "
                "= :EMPRESA AND E.DT_MOVIMENTO BETWEEN :INICIO AND :FIM AND V.CANCELADO = 'S' AND "
                "COALESCE(E.CANCELADO, 'N') <> 'S' UNION ALL SELECT E.DT_MOVIMENTO, F.NUMSERIE, "
                "COALESCE(E.VLRACRESCIMO, 0) - COALESCE(E.VLRDESCONTO, 0) + (SELECT "
                "COALESCE(SUM(V.QUANTIDADE * "
                "V.VLRUNIT), 0) FROM VENDPDV V WHERE V.CODEMPRESA = E.CODEMPRESA AND V.PDV = E.PDV AND "
                "V.CUPOM = "
                "E.CUPOM) FROM ENCERRA E INNER JOIN PDVFISC F ON F.CODEMPRESA = E.CODEMPRESA AND F.MAQUINA = "
                "SUBSTRING(E.MAQUINA FROM 2 FOR 3) WHERE E.CODEMPRESA = :EMPRESA AND E.DT_MOVIMENTO BETWEEN "
                ":INICIO AND :FIM AND E.CANCELADO = 'S') X GROUP BY X.DT_MOVIMENTO, X.NUMSERIE "
                "ORDER BY 1, 2"),
            periodo);
        for (const db::Linha &l : r) {
            linha60A(dm, aaaammdd(l.data(u"DT_MOVIMENTO")), decodificaSerie(l.texto(u"NUMSERIE")),
                     QStringLiteral("CANC"))
                .ValorTotal += l.decimal(u"VALOR");
        }
        return;
    }
    // Without cancelled coupons in ENCERRA the printers' day data hold the cancellations.
    QHash<QString, QString> seriePorMaquina;
    for (const db::Linha &l : conexao.consultarComPresentes(
             QStringLiteral("SELECT MAQUINA, NUMSERIE FROM PDVFISC") +
                 (p.porEmpresa ? QStringLiteral(" WHERE CODEMPRESA = :EMPRESA") : QString()),
             periodo)) {
        seriePorMaquina.insert(l.texto(u"MAQUINA").trimmed(), decodificaSerie(l.texto(u"NUMSERIE")));
    }
    const std::size_t iCanc = [] {
        for (int i = 0; i < posto::QuantidadeValoresRedZ; ++i) {
            if (qstrcmp(posto::ColunasValoresRedZ[static_cast<std::size_t>(i)], "CANCELAMENTO") == 0) {
                return static_cast<std::size_t>(i);
            }
        }
        return std::size_t(0);
    }();
    for (const posto::DadosRedZ &d :
         posto::FPesquisaDadosRedZ(conexao, sessao.CodEmpresaAtual, QString(), QDate())) {
        if (d.data < inicio || d.data > fim || d.valores[iCanc] <= Decimal()) {
            continue;
        }
        const auto s = seriePorMaquina.constFind(d.pdv.mid(1, 3));
        if (s == seriePorMaquina.constEnd()) {
            continue;
        }
        linha60A(dm, aaaammdd(d.data), *s, QStringLiteral("CANC")).ValorTotal += d.valores[iCanc];
    }
}

} // namespace sintegra
