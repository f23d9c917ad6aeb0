#include "fiscal/sintegra/ConsultasSintegra.h"

#include "shell/db/Conexao.h"
#include "shell/db/Transacoes.h"

namespace sintegra {

namespace {

const QString kSemSerie =
    QStringLiteral("Atenção: O número de série da impressora (na tabela PdvFisc) está em branco ou nulo.\r"
                   "Não é possível gerar sintegra nestas condições.\r\r"
                   "DICA:* Nas configurações do ECF, capture a série da impressora novamente e salve.\r"
                   "Caso esta situação persista, entre em contato com o suporte da KVZ informática.");

std::optional<QString> textoOuNulo(const db::Linha &l, QStringView coluna)
{
    return l.nulo(coluna) ? std::nullopt : std::optional(l.texto(coluna));
}

} // namespace

std::vector<Inutilizacao> FNumerosInutilizados(db::Conexao &conexao, const shell::Sessao &sessao,
                                               const QDate &inicio, const QDate &fim)
{
    std::vector<Inutilizacao> faixas;
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT DATA, SERIE, LIMITEINICIAL, LIMITEFINAL FROM INUTILIZACAONFE WHERE STATUS = 'A' "
            "AND CODEMPRESA = :EMPRESA AND DATA BETWEEN :INICIO AND :FIM "
            "ORDER BY DATA, SERIE, LIMITEINICIAL"),
        {{QStringLiteral("EMPRESA"), sessao.CodEmpresaAtual},
         {QStringLiteral("INICIO"), inicio},
         {QStringLiteral("FIM"), fim}});
    for (const db::Linha &l : r) {
        faixas.push_back(
            {l.data(u"DATA"), l.texto(u"SERIE"), l.inteiro(u"LIMITEINICIAL"), l.inteiro(u"LIMITEFINAL")});
    }
    return faixas;
}

ResultadoVerificaEncerra PVerificaEncerra(db::Conexao &conexao, const shell::Sessao &sessao,
                                          const QDate &inicio, const QDate &fim)
{
    ResultadoVerificaEncerra res;
    res.PdvFiscMultiEmpresa =
        shell::FExisteCampo(conexao, QStringLiteral("PDVFISC"), QStringLiteral("CODEMPRESA"));
    if (res.PdvFiscMultiEmpresa) {
        res.EncerraTemCancelado =
            shell::FExisteCampo(conexao, QStringLiteral("ENCERRA"), QStringLiteral("CANCELADO"));
    }
    const QString porEmpresa =
        res.PdvFiscMultiEmpresa ? QStringLiteral(" AND CODEMPRESA = :EMPRESA") : QString();
    const db::Resultado maquinas = conexao.consultar(
        QStringLiteral("SELECT MAQUINA FROM ENCERRA WHERE DT_MOVIMENTO BETWEEN :INICIO AND :FIM") +
            porEmpresa + QStringLiteral(" GROUP BY MAQUINA"),
        {{QStringLiteral("INICIO"), inicio},
         {QStringLiteral("FIM"), fim},
         {QStringLiteral("EMPRESA"), sessao.CodEmpresaAtual}});
    for (const db::Linha &m : maquinas) {
        const QString maquina = m.texto(u"MAQUINA");
        const db::Resultado pdv = conexao.consultar(
            QStringLiteral("SELECT MAQUINA FROM PDVFISC WHERE MAQUINA = :MAQUINA") + porEmpresa,
            {{QStringLiteral("MAQUINA"), maquina.mid(1, 3)},
             {QStringLiteral("EMPRESA"), sessao.CodEmpresaAtual}});
        if (pdv.vazio()) {
            res.avisos.push_back(
                {shell::TipoMensagem::Informacao,
                 QStringLiteral("Número de série da máquina ") + maquina +
                     QStringLiteral(" não encontrado.\rVerifique as configurações do ECF.")});
        }
    }
    return res;
}

shell::Recusa FVerificaSerieECF(db::Conexao &conexao, const shell::Sessao &sessao, const QDate &inicio,
                                const QDate &fim)
{
    const bool porEmpresa =
        shell::FExisteCampo(conexao, QStringLiteral("PDVFISC"), QStringLiteral("CODEMPRESA"));
    const bool comCancelado =
        porEmpresa && shell::FExisteCampo(conexao, QStringLiteral("PDVFISC"), QStringLiteral("CANCELADO"));
    // The coupon's printer is the one of its closing (ENCERRA.MAQUINA, "0" + the printer's number).
    QString sql =
        QStringLiteral("SELECT COUNT(*) AS N FROM VENDPDV INNER JOIN ENCERRA ON ENCERRA.PDV = VENDPDV.PDV "
                       "AND ENCERRA.CUPOM = VENDPDV.CUPOM");
    if (porEmpresa) {
        sql += QStringLiteral(" AND ENCERRA.CODEMPRESA = VENDPDV.CODEMPRESA");
    }
    if (comCancelado) {
        sql += QStringLiteral(" AND (ENCERRA.CANCELADO <> 'S' OR ENCERRA.CANCELADO IS NULL)");
    }
    sql += QStringLiteral(" INNER JOIN PDVFISC ON SUBSTRING(ENCERRA.MAQUINA FROM 2 FOR 3) = PDVFISC.MAQUINA");
    if (porEmpresa) {
        sql += QStringLiteral(" AND PDVFISC.CODEMPRESA = VENDPDV.CODEMPRESA");
    }
    sql += QStringLiteral(" INNER JOIN PRODUTO ON PRODUTO.CODPROD = VENDPDV.CODPROD"
                          " WHERE ENCERRA.DT_MOVIMENTO BETWEEN :INICIO AND :FIM");
    if (porEmpresa) {
        sql += QStringLiteral(" AND ENCERRA.CODEMPRESA = :EMPRESA");
    }
    if (comCancelado) {
        sql += QStringLiteral(" AND (VENDPDV.CANCELADO <> 'S' OR VENDPDV.CANCELADO IS NULL)");
    }
    sql += QStringLiteral(" AND (PDVFISC.NUMSERIE = '' OR PDVFISC.NUMSERIE IS NULL)");
    const qint64 n = conexao
                         .consultar(sql, {{QStringLiteral("INICIO"), inicio},
                                          {QStringLiteral("FIM"), fim},
                                          {QStringLiteral("EMPRESA"), sessao.CodEmpresaAtual}})
                         .primeira()
                         .inteiro(u"N");
    if (n == 0) {
        return {};
    }
    return shell::Recusa::de(kSemSerie);
}

QString PVerificaProduto(db::Conexao &conexao, TDMSintegra &dm, const QString &codProd)
{
    const qint64 n =
        conexao
            .consultar(QStringLiteral("SELECT COUNT(*) AS N FROM PRODUTO WHERE CODPROD = :CODPROD"),
                       {{QStringLiteral("CODPROD"), codProd}})
            .primeira()
            .inteiro(u"N");
    if (n != 0) {
        return codProd;
    }
    dm.PAdicionaErro(QStringLiteral("Produto ") + codProd +
                     QStringLiteral(" Não Encontrado !!!\rSera gerado como PRODUTO AVULSO"));
    return QStringLiteral("P00001");
}

QString PCodTabSefTanque(db::Conexao &conexao, const QString &codProd)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT FIRST 1 CODTABSEF FROM TANQUES WHERE CODPROD = :CODPROD"),
                          {{QStringLiteral("CODPROD"), codProd}});
    return r.vazio() ? QString() : r.primeira().texto(u"CODTABSEF");
}

Decimal FAliqICMSProduto(db::Conexao &conexao, const QString &codProd)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT ALIQICMSREG00 FROM PRODUTO WHERE CODPROD = :CODPROD"),
                          {{QStringLiteral("CODPROD"), codProd}});
    return r.vazio() ? Decimal() : r.primeira().decimal(u"ALIQICMSREG00");
}

Decimal FAliqICMSFilial(db::Conexao &conexao, const shell::Sessao &sessao)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT ESTADOS.ALIQICM FROM ESTADOS INNER JOIN FILIAIS ON FILIAIS.ESTADO = ESTADOS.ESTADO "
            "WHERE FILIAIS.CODEMPRESA = :EMPRESA"),
        {{QStringLiteral("EMPRESA"), sessao.CodEmpresaAtual}});
    return r.vazio() ? Decimal() : r.primeira().decimal(u"ALIQICM");
}

int FCalcBaseICMSImportacao(db::Conexao &conexao)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT COALESCE(CALCBASEICMSIMPORTACAO, 0) AS CALCBASE FROM PARANF"));
    return r.vazio() ? 0 : static_cast<int>(r.primeira().inteiro(u"CALCBASE"));
}

std::optional<ComplementoNota> FAbreComplNf(db::Conexao &conexao, const QString &codEmpresa,
                                            const QString &numNf, const QString &serie)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT NOME, CGCCPF, INSCEST, ESTADO FROM COMPLNF WHERE CODEMPRESA = :EMPRESA "
                       "AND NUMNF = :NUMNF AND SERIE = :SERIE"),
        {{QStringLiteral("EMPRESA"), codEmpresa},
         {QStringLiteral("NUMNF"), numNf},
         {QStringLiteral("SERIE"), serie}});
    if (r.vazio()) {
        return std::nullopt;
    }
    const db::Linha &l = r.primeira();
    return ComplementoNota{l.texto(u"NOME"), l.texto(u"CGCCPF"), l.texto(u"INSCEST"), l.texto(u"ESTADO")};
}

void PCalculaItemNotaSaida(ItemNotaSaida &item, const Decimal &totDescItem, const Decimal &descontoVlr,
                           const Decimal &descRateado)
{
    item.PrecoUnidPadrao = item.QtdeUnidPadrao > Decimal(0)
                               ? (item.PrecoUnit * item.Quantidade).dividido(item.QtdeUnidPadrao, 10)
                               : item.PrecoUnit;
    item.TotDesc = totDescItem > Decimal(0) ? totDescItem : descontoVlr * item.Quantidade + descRateado;
    item.Total = item.Quantidade * item.PrecoUnit;
}

std::vector<ItemNotaSaida> PAbreItensNotaSaida(db::Conexao &conexao, const shell::Sessao &sessao,
                                               const QString &numNf, const QString &serie)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT NFSAIDI.CODPROD, NFSAIDI.CODTRIBUT, NFSAIDI.QUANTIDADE, NFSAIDI.PRECOUNIT, "
            "NFSAIDI.QTDEUNIDPADRAO, NFSAIDI.TOTDESCITEM, NFSAIDI.DESCONTOVLR, NFSAIDI.DESCRATEADO, "
            "NFSAIDI.CFOP, NFSAIDI.ALIQICM, NFSAIDI.BASEICM, NFSAIDI.ALIQIPI, NFSAIDI.VLRICMSSTNDEST, "
            "NFSAIDI.VLRIPINDEST, NFSAIDI.VLRICMSST, NFSAIDI.VLRBASEICMSST, NFSAIDI.PERCBASESUBSTRIBSAIDA, "
            "NFSAIDI.PERCICMSSUBSTRIBSAIDA, NFSAIDI.VLRICMS, "
            "CST.ISENTOOUTRAS, PRODUTO.SUBSTRIBSAIDA, PRODUTO.SUBSTRIB, PRODUTO.LUCROSUBSTRIB "
            "FROM NFSAIDC INNER JOIN NFSAIDI ON NFSAIDC.CODEMPRESA = NFSAIDI.CODEMPRESA "
            "AND NFSAIDC.NUMNF = NFSAIDI.NUMNF AND NFSAIDC.SERIE = NFSAIDI.SERIE "
            "LEFT JOIN CST ON NFSAIDI.CODTRIBUT = CST.CODTRIBUT "
            "LEFT JOIN PRODUTO ON NFSAIDI.CODPROD = PRODUTO.CODPROD "
            "WHERE NFSAIDC.CODEMPRESA = :EMPRESA AND NFSAIDC.NUMNF = :NUMNF AND NFSAIDC.SERIE = :SERIE "
            "ORDER BY NFSAIDI.CODPROD, NFSAIDI.CODGRADE"),
        {{QStringLiteral("EMPRESA"), sessao.CodEmpresaAtual},
         {QStringLiteral("NUMNF"), numNf},
         {QStringLiteral("SERIE"), serie}});
    std::vector<ItemNotaSaida> itens;
    for (const db::Linha &l : r) {
        ItemNotaSaida i;
        i.CodProd = l.texto(u"CODPROD");
        i.CodTribut = l.texto(u"CODTRIBUT");
        i.Quantidade = l.decimal(u"QUANTIDADE");
        i.PrecoUnit = l.decimal(u"PRECOUNIT");
        i.QtdeUnidPadrao = l.decimal(u"QTDEUNIDPADRAO");
        i.CFOP = l.texto(u"CFOP");
        i.AliqICM = l.decimal(u"ALIQICM");
        i.BaseICM = l.decimal(u"BASEICM");
        i.AliqIPI = l.decimal(u"ALIQIPI");
        i.DescontoVlr = l.decimal(u"DESCONTOVLR");
        i.VlrIcmsStNDest = l.decimal(u"VLRICMSSTNDEST");
        i.VlrIpiNDest = l.decimal(u"VLRIPINDEST");
        i.VlrIcmsSt = l.decimal(u"VLRICMSST");
        i.VlrBaseIcmsSt = l.decimal(u"VLRBASEICMSST");
        i.PercBaseSubsTribSaida = l.decimal(u"PERCBASESUBSTRIBSAIDA");
        i.PercICMSSubsTribSaida = l.decimal(u"PERCICMSSUBSTRIBSAIDA");
        i.VlrIcms = l.decimal(u"VLRICMS");
        PCalculaItemNotaSaida(i, l.decimal(u"TOTDESCITEM"), l.decimal(u"DESCONTOVLR"),
                              l.decimal(u"DESCRATEADO"));
        i.IsentoOutras = textoOuNulo(l, u"ISENTOOUTRAS");
        i.SubsTribSaida = textoOuNulo(l, u"SUBSTRIBSAIDA");
        i.Substrib = textoOuNulo(l, u"SUBSTRIB");
        if (!l.nulo(u"LUCROSUBSTRIB")) {
            i.LucroSubstrib = l.decimal(u"LUCROSUBSTRIB");
        }
        itens.push_back(std::move(i));
    }
    return itens;
}

Decimal FTotalItensNotaSaida(const std::vector<ItemNotaSaida> &itens)
{
    Decimal total;
    for (const ItemNotaSaida &i : itens) {
        total += i.Quantidade * i.PrecoUnit;
    }
    return total;
}

std::optional<ProdutoTipo75> ConsultaTipo75Banco::produto(const QString &codigo)
{
    const db::Resultado r = m_conexao.consultar(
        QStringLiteral(
            "SELECT PRODUTO.DESCRICAO, PRODUTO.UNIDADESAIDA, PRODUTO.CODTRIBUT00, PRODUTO.ALIQIPI, "
            "PRODUTO.ALIQICMSREG00, PRODUTO.BASEICMSREG00, PRODUTO.PERCBASESUBSTRIBSAIDA, PRODUTO.PRECO, "
            "CLASFISC.CODIGONCM FROM PRODUTO LEFT JOIN CLASFISC ON PRODUTO.CODCLASFIS = CLASFISC.CODCLASFIS "
            "WHERE PRODUTO.CODPROD = :CODPROD"),
        {{QStringLiteral("CODPROD"), codigo}});
    if (r.vazio()) {
        return std::nullopt;
    }
    const db::Linha &l = r.primeira();
    return ProdutoTipo75{l.texto(u"DESCRICAO"),       l.texto(u"UNIDADESAIDA"),
                         l.texto(u"CODTRIBUT00"),     l.texto(u"CODIGONCM"),
                         l.decimal(u"ALIQIPI"),       l.decimal(u"ALIQICMSREG00"),
                         l.decimal(u"BASEICMSREG00"), l.decimal(u"PERCBASESUBSTRIBSAIDA"),
                         l.decimal(u"PRECO")};
}

std::optional<MaterialTipo75> ConsultaTipo75Banco::material(const QString &codigo)
{
    const db::Resultado r = m_materiais.consultar(
        QStringLiteral("SELECT DESCRICAO, UNIDADESAIDA FROM MATERIAIS WHERE CODMAT = :CODMAT"),
        {{QStringLiteral("CODMAT"), codigo}});
    if (r.vazio()) {
        return std::nullopt;
    }
    return MaterialTipo75{r.primeira().texto(u"DESCRICAO"), r.primeira().texto(u"UNIDADESAIDA")};
}

} // namespace sintegra
