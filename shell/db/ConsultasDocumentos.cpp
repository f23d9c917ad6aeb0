#include "shell/db/ConsultasDocumentos.h"

#include "shell/texto/Funcoes.h"

#include <vector>

namespace shell {

namespace {

struct Filtro
{
    const char *coluna;
    db::Valor valor;
};

bool vazio(const db::Valor &v)
{
    if (db::ehNulo(v))
        return true;
    if (const auto *s = std::get_if<QString>(&v))
        return s->isEmpty();
    if (const auto *d = std::get_if<QDate>(&v))
        return !d->isValid();
    return false;
}

// SELECT * FROM tabela with "coluna = :Pcoluna" for each filter with a value.
// A typed code is looked for as it is: LIKE's wildcards in it are escaped, as the partner
// searches do.
QString textoLiteralLike(QString texto)
{
    return texto.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
}

db::Resultado abre(db::Conexao &c, const QString &tabela, const std::vector<Filtro> &filtros,
                   const QString &extra = {}, const db::Valor &valorExtra = db::Nulo)
{
    QStringList condicoes;
    for (const Filtro &f : filtros)
        if (!vazio(f.valor))
            condicoes << QStringLiteral("(%1 = :P%1)").arg(QLatin1String(f.coluna));
    if (!extra.isEmpty())
        condicoes << extra;
    QString sql = QStringLiteral("SELECT * FROM ") + tabela;
    if (!condicoes.isEmpty())
        sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    std::vector<std::pair<QString, db::Valor>> parametros;
    for (const Filtro &f : filtros)
        if (!vazio(f.valor))
            parametros.emplace_back(QStringLiteral("P") + QLatin1String(f.coluna), f.valor);
    if (!extra.isEmpty())
        parametros.emplace_back(QStringLiteral("PEXTRA"), valorExtra);
    // Kept prepared inside a closing: the readers run under its locks.
    return c.consultarComPresentes(sql, parametros);
}

db::Valor dataOuNulo(const QDate &d)
{
    return d.isValid() ? db::Valor(d) : db::Nulo;
}

} // namespace

db::Resultado FAbreEncefat(db::Conexao &c, const QString &codEmpresa, const QString &tipoPedido,
                           const QString &codPedido, const QString &codCliente)
{
    return abre(c, QStringLiteral("ENCEFAT"),
                {{"CODEMPRESA", FZeroEsquerda(codEmpresa, 2)},
                 {"TIPOPEDIDO", tipoPedido},
                 {"CODPEDIDO", codPedido},
                 {"CODCLIENTE", codCliente}});
}

db::Resultado FAbrePedidoC(db::Conexao &c, const QString &codEmpresa, const QString &tipoPedido,
                           const QString &codPedido, const QString &codCliente)
{
    return abre(c, QStringLiteral("PEDIDOC"),
                {{"CODEMPRESA", FZeroEsquerda(codEmpresa, 2)},
                 {"TIPOPEDIDO", tipoPedido},
                 {"CODPEDIDO", codPedido},
                 {"CODCLIENTE", codCliente}});
}

db::Resultado FAbrePedidoI(db::Conexao &c, const QString &codEmpresa, const QString &tipoPedido,
                           const QString &codPedido, const QString &codCliente, const QString &codProd,
                           const QString &codGrade)
{
    return abre(c, QStringLiteral("PEDIDOI"),
                {{"CODEMPRESA", FZeroEsquerda(codEmpresa, 2)},
                 {"TIPOPEDIDO", tipoPedido},
                 {"CODPEDIDO", codPedido},
                 {"CODCLIENTE", codCliente},
                 {"CODPROD", codProd},
                 {"CODGRADE", codGrade}});
}

db::Resultado FAbreLoteMovBaixa(db::Conexao &c, const QString &codEmpresa, const QString &tipoMov,
                                const QString &documento, const QString &codProd, const QString &codLote,
                                const QDate &dtMovimento)
{
    return abre(c, QStringLiteral("LOTEMOVBAIXA"),
                {{"CODEMPRESA", codEmpresa},
                 {"TIPOMOV", tipoMov},
                 {"DOCUMENTO", documento},
                 {"CODPROD", codProd},
                 {"CODLOTE", codLote},
                 {"DT_MOVIMENTO", dataOuNulo(dtMovimento)}});
}

db::Resultado FAbreLotes(db::Conexao &c, const QString &codEmpresa, const QString &tipoMov,
                         const QString &codFornec, const QString &documento, const QString &codProd,
                         const QString &codLote, const QDate &dtEntrada)
{
    return abre(c, QStringLiteral("LOTES"),
                {{"CODEMPRESA", codEmpresa},
                 {"TIPOMOV", tipoMov},
                 {"CODFORNEC", codFornec},
                 {"DOCUMENTO", documento},
                 {"CODPROD", codProd},
                 {"CODLOTE", codLote},
                 {"DT_ENTRADA", dataOuNulo(dtEntrada)}});
}

db::Resultado FAbreMoviMen(db::Conexao &c, const QString &numOrd)
{
    return abre(c, QStringLiteral("MOVIMEN"),
                {{"NUMORD", numOrd.isEmpty() ? QStringLiteral("||||") : numOrd}});
}

db::Resultado FAbreCliente(db::Conexao &c, const QString &codCliente)
{
    return abre(c, QStringLiteral("CLIENTE"), {{"CODCLIENTE", codCliente}});
}

db::Resultado FAbreMvGeral(db::Conexao &c, const QString &codEmpresa, const QString &tipoAgente,
                           const QString &codigoAgente, const QString &documento, const QString &codProd,
                           const QString &codGrade, const QDate &dtMovimento, const QString &tipoMov)
{
    return abre(c, QStringLiteral("MVGERAL"),
                {{"CODEMPRESA", FZeroEsquerda(codEmpresa, 2)},
                 {"CODPROD", codProd.isEmpty() ? QString() : FZeroEsquerda(codProd, 6)},
                 {"CODGRADE", codGrade},
                 {"TIPOAGENTE", tipoAgente},
                 {"CODIGOAGENTE", codigoAgente},
                 {"DOCUMENTO", documento},
                 {"DT_MOVIMENTO", dataOuNulo(dtMovimento)},
                 {"TIPOMOV", tipoMov}});
}

db::Resultado FAbreDocuRec(db::Conexao &c, const QString &codEmpresa, const QString &codCliente,
                           const QString &tipoDocto, const QString &codDocto, const QDate &dtEmissao,
                           const QString &nossoNumero, const QString &numDocOrig)
{
    const bool parcial = tipoDocto == QLatin1String("FT") && !codDocto.isEmpty();
    return abre(c, QStringLiteral("DOCUREC"),
                {{"CODEMPRESA", codEmpresa},
                 {"CODCLIENTE", codCliente},
                 {"TIPODOCTO", tipoDocto},
                 {"CODDOCTO", parcial ? QString() : codDocto.trimmed()},
                 {"NOSSONUMERO", nossoNumero},
                 {"DT_EMISSAO", dataOuNulo(dtEmissao)},
                 {"NUMDOCORIG", numDocOrig}},
                parcial ? QStringLiteral("(CODDOCTO LIKE :PEXTRA ESCAPE '\\')") : QString(),
                QStringLiteral("%") + textoLiteralLike(codDocto) + QStringLiteral("%"));
}

db::Resultado FAbreMoviRec(db::Conexao &c, const QString &codEmpresa, const QString &codCliente,
                           const QString &tipoDocto, const QString &codDocto, const QString &tipoMov,
                           const QDate &dtMovimento, const QString &numOrd)
{
    return abre(c, QStringLiteral("MOVIREC"),
                {{"CODEMPRESA", codEmpresa},
                 {"CODCLIENTE", codCliente},
                 {"TIPODOCTO", tipoDocto},
                 {"CODDOCTO", codDocto},
                 {"TIPOMOV", tipoMov},
                 {"DT_MOVIMENTO", dataOuNulo(dtMovimento)},
                 {"NUMORD", numOrd}});
}

QString FTraduzErroCampo(const QString &mensagem)
{
    const QString tabela = mensagem.section(QLatin1Char(':'), 0, 0);
    const int inicio = mensagem.indexOf(QStringLiteral(" FIELD "), 0, Qt::CaseInsensitive);
    QString campo;
    if (inicio >= 0) {
        const int fim = mensagem.indexOf(QStringLiteral(" NOT "), inicio, Qt::CaseInsensitive);
        campo = mensagem.mid(inicio + 7, fim < 0 ? -1 : fim - inicio - 7);
    }
    QString r = QStringLiteral("Atenção a Tabela ") + tabela +
                QStringLiteral(" está sem o seguinte campo -> ") + campo;
    r.remove(QLatin1Char('\''));
    return r;
}

} // namespace shell
