#include "EspelhoMercadoria.h"

#include "shell/estoque/MvGeral.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Cp1252.h"

namespace produtos {

namespace {

void acrescenta(QByteArray &bytes, const QString &texto)
{
    for (const QChar c : texto)
        bytes.append(char(shell::codigoCp1252(c)));
}

// The shortest text of a number, with the decimal comma.
QString textoCurto(const Decimal &v)
{
    return v.normalizado().texto().replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

QString FAliquotaEspelho(const QString &tipoProd, const QString &substrib, const Decimal &aliqIcmsReg00,
                         const Decimal &aliqIcmsPdv, const Decimal &aliqIss)
{
    Decimal aliquota;
    if (tipoProd == u"S")
        aliquota = aliqIss;
    else if (substrib == u"S")
        aliquota = 0;
    else if (aliqIcmsPdv > Decimal(0))
        aliquota = aliqIcmsPdv;
    else
        aliquota = aliqIcmsReg00;
    const QString texto = textoCurto(aliquota * Decimal(100));
    return texto.size() >= 4 ? texto.right(4) : texto.rightJustified(4, QLatin1Char('0'));
}

QString FSituacaoTributariaEspelho(const QString &tipoProd, const QString &substrib,
                                   const Decimal &baseIcmsReg00, const QString &figura,
                                   const std::optional<QString> &isentoOutras)
{
    if (tipoProd == u"S")
        return QStringLiteral("S");
    if (substrib == u"S")
        return QStringLiteral("F");
    if (figura != u"0000")
        return QStringLiteral("T");
    if (isentoOutras && !isentoOutras->trimmed().isEmpty())
        return isentoOutras->trimmed() == u"0" ? QStringLiteral("I") : QStringLiteral("N");
    return baseIcmsReg00 > Decimal(0) ? QStringLiteral("I") : QStringLiteral("N");
}

QByteArray textoEspelhoMercadoria(const QString &codProd, const QString &descricao, const QString &situacao,
                                  const QString &figura, const Decimal &preco)
{
    // The figure read back as a number: a rate of 18 is printed as 1800,00.
    const Decimal aliquota = Decimal::deTexto(figura).value_or(Decimal(0));
    QByteArray bytes("--------------------------------------------\r\nCodigo Mercadoria: ");
    acrescenta(bytes, codProd);
    bytes.append("\r\nDescricao Mercadoria: ");
    acrescenta(bytes, descricao);
    bytes.append("\r\nST Mercadoria: ");
    acrescenta(bytes, situacao);
    bytes.append("\r\nAliquota: ");
    acrescenta(bytes, aliquota.texto(2, QLatin1Char(',')));
    acrescenta(bytes, QStringLiteral("\r\nValor Unitário: "));
    acrescenta(bytes, preco.texto(3, QLatin1Char(',')));
    bytes.append("\r\n");
    return bytes;
}

QString FEspelhoMercadoria(db::Conexao &conexao, const QString &codProd)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT PRODUTO.CODPROD, PRODUTO.DESCRICAO, PRODUTO.TIPOPROD, PRODUTO.SUBSTRIB, PRODUTO.PRECO, "
            "PRODUTO.ALIQICMSREG00, PRODUTO.BASEICMSREG00, PRODUTO.ALIQICMSPDV, PRODUTO.ALIQISS, "
            "CST.ISENTOOUTRAS, CST.CODTRIBUT AS CST FROM PRODUTO "
            "LEFT JOIN CST ON (PRODUTO.CODTRIBUT00 = CST.CODTRIBUT) WHERE PRODUTO.CODPROD = :PCODPROD"),
        {{QStringLiteral("PCODPROD"), codProd}});
    if (r.vazio())
        return {};
    const db::Linha &l = r.primeira();
    const QString tipo = l.texto(u"TIPOPROD").trimmed();
    const QString substrib = l.texto(u"SUBSTRIB").trimmed();
    const QString figura = FAliquotaEspelho(tipo, substrib, l.decimal(u"ALIQICMSREG00"),
                                            l.decimal(u"ALIQICMSPDV"), l.decimal(u"ALIQISS"));
    std::optional<QString> isento;
    if (!l.nulo(u"CST"))
        isento = l.texto(u"ISENTOOUTRAS");
    const QString situacao =
        FSituacaoTributariaEspelho(tipo, substrib, l.decimal(u"BASEICMSREG00"), figura, isento);
    return shell::FMD5Espelho(textoEspelhoMercadoria(l.texto(u"CODPROD"), l.texto(u"DESCRICAO"), situacao,
                                                     figura, l.decimal(u"PRECO")));
}

bool PGravaEspelhoMercServ(db::Conexao &conexao, const QString &codProd, std::vector<shell::Aviso> &avisos)
{
    try {
        db::Transacao t(conexao);
        conexao.executar(
            QStringLiteral("UPDATE PRODUTODETALHE SET PRODUTODETALHE.ESPELHOMERCSERV = :PESPELHOMERCSERV "
                           "WHERE PRODUTODETALHE.CODPROD = :PCODPROD"),
            {{QStringLiteral("PESPELHOMERCSERV"), FEspelhoMercadoria(conexao, codProd)},
             {QStringLiteral("PCODPROD"), codProd}});
        t.confirmar();
        return true;
    } catch (const std::exception &e) {
        const auto *n = dynamic_cast<const shell::ErroNegocio *>(&e);
        const auto *b = dynamic_cast<const db::ErroBanco *>(&e);
        avisos.push_back({shell::TipoMensagem::Aviso,
                          QStringLiteral("Ocorreu um erro durante a gravação da imagem(MD5) do produto:\r") +
                              (n   ? n->texto()
                               : b ? b->mensagem()
                                   : QString::fromStdString(e.what())),
                          QStringLiteral("Aviso")});
        return false;
    }
}

} // namespace produtos
