#include "fiscal/utilitarios/IncisoXII.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Cp1252.h"
#include "shell/texto/Funcoes.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace fiscal {

namespace {

const QString kNomeObrigatorio = QStringLiteral("Passar Nome do Arquivo Texto e Obrigatório");

QString semPontos(const QString &s)
{
    return QString(s).remove(QLatin1Char('.')).trimmed();
}

void acrescentaLinha(QByteArray &saida, const QString &linha)
{
    for (const QChar c : linha)
        saida.append(char(shell::codigoCp1252(c)));
    saida.append("\r\n");
}

} // namespace

QString FCnpjIncisoXII(const QString &cgc)
{
    return shell::FZeroEsquerda(shell::FSomenteNumeros(cgc), 14);
}

QChar FSituacaoIncisoXII(const ProdutoIncisoXII &p)
{
    QChar s = QLatin1Char('T');
    if (p.tipoProd.trimmed() == QLatin1String("S"))
        s = QLatin1Char('S');
    if (p.subsTrib.trimmed() == QLatin1String("S"))
        s = QLatin1Char('F');
    if (p.aliqIcmsReg00.zero() && p.baseIcmsReg00.zero())
        s = QLatin1Char('N');
    if (p.aliqIcmsReg00.zero() && p.baseIcmsReg00 > Decimal(0))
        s = QLatin1Char('I');
    return s;
}

QString FLinhaP1(const FilialIncisoXII &f, const QString &inscMunicipal)
{
    return QStringLiteral("P1") + FCnpjIncisoXII(f.cgc) + shell::FAlinhaEsquerda(semPontos(f.inscEst), 14) +
           shell::FAlinhaEsquerda(inscMunicipal.trimmed(), 14) +
           shell::FAlinhaEsquerda(f.razaoSocial.trimmed(), 50) + shell::FEspacos(32);
}

QString FLinhaP2(const QString &cgc, const ProdutoIncisoXII &p)
{
    const QChar situacao = FSituacaoIncisoXII(p);
    const QString aliquota = situacao == QLatin1Char('T')
                                 ? shell::FNumeroZerosEsquerda(4, 0, p.aliqIcmsPdv * Decimal(100))
                                 : QStringLiteral("0000");
    // Cents cut, never rounded: 12.349 is 1234.
    const QString preco = shell::FZeroEsquerda(
        QString::number(shell::FTruncaDecimais(0, p.preco * Decimal(100)).parteInteira()), 12);
    return QStringLiteral("P2") + FCnpjIncisoXII(cgc) + shell::FAlinhaEsquerda(p.codProd.trimmed(), 14) +
           shell::FAlinhaEsquerda(p.descricao.trimmed(), 50) +
           shell::FAlinhaEsquerda(p.unidadeSaida.trimmed(), 6) + situacao + aliquota + preco +
           shell::FEspacos(23);
}

QByteArray FConteudoIncisoXII(const FilialIncisoXII &filial, const QString &inscMunicipal,
                              const std::vector<ProdutoIncisoXII> &produtos,
                              const std::function<void()> &passo)
{
    QByteArray saida;
    acrescentaLinha(saida, FLinhaP1(filial, inscMunicipal));
    for (const ProdutoIncisoXII &p : produtos) {
        if (passo)
            passo();
        if (p.ativo.trimmed() != QLatin1String("N"))
            acrescentaLinha(saida, FLinhaP2(filial.cgc, p));
    }
    return saida;
}

shell::Recusa FCaminhoIncisoXII(const QString &pasta, const QString &nome, QString &caminho)
{
    caminho.clear();
    const QString n = nome.trimmed().toUpper();
    if (n.isEmpty())
        return shell::Recusa::de(kNomeObrigatorio, QStringLiteral("NomeArquivo"));
    static const QRegularExpression valido(QStringLiteral("^[A-Z0-9_-]{1,8}$"));
    if (!valido.match(n).hasMatch()) {
        return shell::Recusa::de(QStringLiteral("Nome do Arquivo inválido: use até 8 letras, números, \"_\" "
                                                "ou \"-\", sem pastas."),
                                 QStringLiteral("NomeArquivo"));
    }
    if (pasta.trimmed().isEmpty() || !QDir(pasta.trimmed()).exists())
        return shell::Recusa::de(QStringLiteral("Pasta não encontrada !"),
                                 QStringLiteral("DirectoryListBox1"));
    caminho = QDir(pasta.trimmed()).filePath(n + QStringLiteral(".TXT"));
    return {};
}

shell::Recusa FConfereFilialIncisoXII(const QString &codEmpresa)
{
    if (codEmpresa.trimmed().isEmpty())
        return shell::Recusa::de(QStringLiteral("Filial não pode ficar em branco !"),
                                 QStringLiteral("CodEmpresa1"));
    return {};
}

std::optional<FilialIncisoXII> FFilialIncisoXII(db::Conexao &conexao, const QString &codEmpresa)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT CGC, INSCEST, RAZAOSOCIAL FROM FILIAIS WHERE CODEMPRESA = :EMPRESA"),
        {{QStringLiteral("EMPRESA"), codEmpresa}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return FilialIncisoXII{l.texto(u"CGC"), l.texto(u"INSCEST"), l.texto(u"RAZAOSOCIAL")};
}

std::vector<ProdutoIncisoXII> FProdutosIncisoXII(db::Conexao &conexao)
{
    std::vector<ProdutoIncisoXII> v;
    for (const db::Linha &l : conexao.consultar(QStringLiteral(
             "SELECT CODPROD, DESCRICAO, UNIDADESAIDA, TIPOPROD, SUBSTRIB, ALIQICMSREG00, BASEICMSREG00, "
             "ALIQICMSPDV, PRECO, ATIVO FROM PRODUTO ORDER BY CODPROD"))) {
        v.push_back({l.texto(u"CODPROD"), l.texto(u"DESCRICAO"), l.texto(u"UNIDADESAIDA"),
                     l.texto(u"TIPOPROD"), l.texto(u"SUBSTRIB"), l.texto(u"ATIVO"),
                     l.decimal(u"ALIQICMSREG00"), l.decimal(u"BASEICMSREG00"), l.decimal(u"ALIQICMSPDV"),
                     l.decimal(u"PRECO")});
    }
    return v;
}

void PGravaArquivoIncisoXII(const QString &caminho, const QByteArray &conteudo)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size() ||
        !f.flush()) {
        throw shell::ErroNegocio(QStringLiteral("Não foi possível gravar o arquivo ") +
                                 QDir::toNativeSeparators(caminho) + QStringLiteral(":\r") + f.errorString());
    }
}

} // namespace fiscal
