#include "pdv/ExportaBalanca.h"

#include "shell/db/Transacoes.h"
#include "shell/texto/Cp1252.h"
#include "shell/texto/Funcoes.h"

#include <QDir>
#include <QSaveFile>

namespace pdv {

namespace {

const QString kMercearia = QStringLiteral("MERCEARIA");

// Copy(S, Inicio, Quantos) of the scales' old files: 1-based, nothing for a count below 1.
QString trecho(const QString &s, int inicio, int quantos)
{
    if (quantos <= 0 || inicio < 1 || inicio > s.size())
        return QString();
    return s.mid(inicio - 1, quantos);
}

bool vendidoPorUnidade(const produtos::ProdutoBalanca &p)
{
    return p.unidadeSaida == u"UNID";
}

// The price in cents as a whole number; a price of more than two decimals is rounded, never read
// as more cents.
QString centavos(const Decimal &preco)
{
    return (preco * Decimal(100)).arredondado(0).texto(0);
}

QString validade(const RotulosLivres &rotulos, const produtos::ProdutoBalanca &p)
{
    return shell::FNumeroZerosEsquerda(3, 0, Decimal(FValidadeProduto(rotulos, p)));
}

QByteArray emCp1252(const QString &s)
{
    QByteArray b;
    b.reserve(s.size());
    for (const QChar c : s)
        b.append(char(shell::codigoCp1252(c)));
    return b;
}

} // namespace

ParamBalanca FLeParamBalanca(db::Conexao &conexao, const QString &codEmpresa)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT IDENBALANCACODBARRA, DIGSREFCODBARRA, TAMCODENVIO, DIGSPRBALANCA, DECIMAISCODBARRA "
            "FROM PARAMPDV WHERE CODEMPRESA = :PCODEMPRESA"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    ParamBalanca p;
    if (r.vazio())
        return p;
    const db::Linha &l = r.primeira();
    p.idenBalanca = l.texto(u"IDENBALANCACODBARRA").trimmed();
    p.digsRef = int(l.inteiro(u"DIGSREFCODBARRA"));
    p.tamCodEnvio = int(l.inteiro(u"TAMCODENVIO"));
    p.digsPrBalanca = int(l.inteiro(u"DIGSPRBALANCA"));
    p.decimais = int(l.inteiro(u"DECIMAISCODBARRA"));
    return p;
}

RotulosLivres FRotulosLivres(db::Conexao &conexao)
{
    RotulosLivres r;
    for (int i = 0; i < 4; ++i)
        r[std::size_t(i)] = shell::FValorParametro(conexao, QStringLiteral("PARACAD"),
                                                   QStringLiteral("CAMPOLIVREPROD%1").arg(i + 1));
    return r;
}

DadosBalanca FLeDadosBalanca(db::Conexao &conexao, const QString &codEmpresa)
{
    DadosBalanca d;
    d.param = FLeParamBalanca(conexao, codEmpresa);
    d.rotulos = FRotulosLivres(conexao);
    if (FRecusaBalanca(d.param).aceita())
        d.produtos = produtos::FProdutosPorInicioReferencia(conexao, d.param.idenBalanca);
    return d;
}

shell::Recusa FRecusaBalanca(const ParamBalanca &param)
{
    if (param.idenBalanca.isEmpty())
        return shell::Recusa::de(
            QStringLiteral("O dígito identificador da balança não está configurado para esta filial."),
            QStringLiteral("IdenBalanca"));
    return shell::Recusa::nenhuma();
}

int FValidadeProduto(const RotulosLivres &rotulos, const produtos::ProdutoBalanca &produto)
{
    int dias = 0;
    for (std::size_t i = 0; i < rotulos.size(); ++i) {
        if (shell::FMaiusculas(rotulos[i].trimmed()) != u"VALIDADE")
            continue;
        const QString &campo = produto.camposLivres[i];
        // The days come before the first blank ("30 dias"); a field with no blank holds no days.
        const qsizetype branco = campo.indexOf(u' ');
        try {
            dias = shell::textoParaInteiro(branco < 0 ? QString() : campo.left(branco).trimmed());
        } catch (const shell::ErroConversao &) {
            return 0;
        }
    }
    return dias;
}

QString FCodigoCadTxt(const ParamBalanca &param, const QString &referencia)
{
    return shell::FZeroEsquerda(trecho(referencia, 2, param.digsRef - 1), 6);
}

QString FCodigoEnvio(const ParamBalanca &param, const QString &referencia)
{
    const QString seis = shell::FCompletaEsquerda(
        trecho(referencia, int(param.idenBalanca.size()) + 1, param.digsRef), 6, u'0');
    return shell::FZeroEsquerda(seis, param.tamCodEnvio);
}

QString FLinhaCadTxt(const ParamBalanca &param, const RotulosLivres &rotulos,
                     const produtos::ProdutoBalanca &p)
{
    return FCodigoCadTxt(param, p.referencia) + (vendidoPorUnidade(p) ? u'U' : u'P') +
           shell::FCompletaDireita(p.descricao, 22, u' ') + shell::FZeroEsquerda(centavos(p.preco), 7) +
           validade(rotulos, p);
}

QString FLinhaSetorTxt(const ParamBalanca &param, const produtos::ProdutoBalanca &p)
{
    return shell::FAlinhaEsquerda(kMercearia, 12) + FCodigoEnvio(param, p.referencia) +
           QStringLiteral("0001") + QStringLiteral("001");
}

QString FLinhaTxItens(const ParamBalanca &param, const RotulosLivres &rotulos,
                      const produtos::ProdutoBalanca &p)
{
    // A mask of DigsPrBalanca zeros: at least that many digits, a longer price kept whole.
    QString preco = centavos(p.preco);
    if (preco.size() < param.digsPrBalanca)
        preco = QString(param.digsPrBalanca - preco.size(), u'0') + preco;
    return QStringLiteral("01") + QStringLiteral("04") + (vendidoPorUnidade(p) ? u'1' : u'0') +
           FCodigoEnvio(param, p.referencia) + preco + validade(rotulos, p) +
           shell::FCompletaDireita(p.descricao, 35, u' ');
}

QString FNomePadrao(ArquivoBalanca arquivo)
{
    switch (arquivo) {
    case ArquivoBalanca::CadTxt:
        return QStringLiteral("CADTXT.TXT");
    case ArquivoBalanca::SetorTxt:
        return QStringLiteral("SETORTXT.TXT");
    case ArquivoBalanca::TxItens:
        break;
    }
    return QStringLiteral("TXITENS.TXT");
}

QByteArray FConteudoArquivo(ArquivoBalanca arquivo, const DadosBalanca &dados,
                            const std::function<void(int)> &passo)
{
    QByteArray conteudo;
    int feitos = 0;
    for (const produtos::ProdutoBalanca &p : dados.produtos) {
        QString linha;
        switch (arquivo) {
        case ArquivoBalanca::CadTxt:
            linha = FLinhaCadTxt(dados.param, dados.rotulos, p);
            break;
        case ArquivoBalanca::SetorTxt:
            linha = FLinhaSetorTxt(dados.param, p);
            break;
        case ArquivoBalanca::TxItens:
            linha = FLinhaTxItens(dados.param, dados.rotulos, p);
            break;
        }
        conteudo += emCp1252(linha);
        conteudo += "\r\n";
        if (passo)
            passo(++feitos);
    }
    return conteudo;
}

QString FGravaArquivoBalanca(const QString &caminho, ArquivoBalanca arquivo, const DadosBalanca &dados,
                             const std::function<void(int)> &passo)
{
    const auto falha = [&caminho](const QString &motivo) {
        return QStringLiteral("Não foi possível gravar o arquivo %1.\rMotivo: %2")
            .arg(QDir::toNativeSeparators(caminho), motivo);
    };
    QSaveFile f(caminho);
    // A folder where no file may be created can still hold a file that may be rewritten in place.
    f.setDirectWriteFallback(true);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return falha(f.errorString());
    const QByteArray conteudo = FConteudoArquivo(arquivo, dados, passo);
    if (f.write(conteudo) != conteudo.size()) {
        const QString motivo = f.errorString();
        f.cancelWriting();
        return falha(motivo);
    }
    if (!f.commit())
        return falha(f.errorString());
    return QString();
}

QString FPastaExportacao(const QString &configurada, const QString &padrao, const QString &casa)
{
    const QString pasta = configurada.trimmed().isEmpty() ? padrao : configurada.trimmed();
    return QDir(pasta).exists() ? pasta : casa;
}

} // namespace pdv
