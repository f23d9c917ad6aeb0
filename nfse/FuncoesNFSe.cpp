#include "FuncoesNFSe.h"

#include "nfe/servicos/AtualizarNFe.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace nfse {

namespace {

// The tables the NFS-e road reads single values of.
const QSet<QString> &tabelasPermitidas()
{
    static const QSet<QString> t = {QStringLiteral("PARANFSE"),  QStringLiteral("LOTENFSE"),
                                    QStringLiteral("COMPLNFSE"), QStringLiteral("PARANFE"),
                                    QStringLiteral("NFECERT"),   QStringLiteral("FILIAIS"),
                                    QStringLiteral("CIDADES"),   QStringLiteral("NFSAIDC")};
    return t;
}

bool ehColuna(db::Conexao &cx, const QString &tabela, const QString &campo)
{
    static const QRegularExpression nome(QStringLiteral("^[A-Z_][A-Z0-9_$]{0,30}$"));
    if (!nome.match(campo).hasMatch())
        return false;
    return !cx.consultar(QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T AND "
                                        "RDB$FIELD_NAME = :C"),
                         {{QStringLiteral("T"), tabela}, {QStringLiteral("C"), campo}})
                .vazio();
}

nfe::PastasNFe &pastasDefinidas()
{
    static nfe::PastasNFe p;
    return p;
}

IProgressoNFSe *&progresso()
{
    static IProgressoNFSe *p = nullptr;
    return p;
}

bool &progressoVisivel()
{
    static bool v = false;
    return v;
}

} // namespace

QString FRetornaValorCampo(db::Conexao &conexao, const QString &tabela, const QString &campo,
                           const QString &valorChave, const QString &campoChave)
{
    const QString t = tabela.trimmed().toUpper();
    const QString c = campo.trimmed().toUpper();
    const QString k = campoChave.trimmed().toUpper();
    if (!tabelasPermitidas().contains(t) || !ehColuna(conexao, t, c) ||
        (!k.isEmpty() && !ehColuna(conexao, t, k)))
        throw shell::ErroNegocio(
            QStringLiteral("Campo \"%1\" da tabela \"%2\" não pode ser lido.").arg(campo, tabela));
    QString sql = QStringLiteral(" SELECT %1 FROM %2").arg(c, t);
    if (!k.isEmpty())
        sql += QStringLiteral(" WHERE %1 = :PCHAVE").arg(k);
    db::Comando cmd = conexao.preparar(sql);
    if (!k.isEmpty())
        cmd.bind(u"PCHAVE", valorChave);
    const db::Resultado r = cmd.executar();
    return r.vazio() ? QString() : r.primeira().texto(c);
}

QString FCarregaArquivo(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw shell::ErroNegocio(QStringLiteral("Não foi possível ler o arquivo %1.").arg(arquivo));
    return QString::fromUtf8(f.readAll());
}

void PSalvaArquivo(const QString &arquivo, const QString &texto)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(texto.toUtf8()) < 0)
        throw shell::ErroNegocio(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo));
}

void PApagaArquivo(const QString &arquivo)
{
    if (!arquivo.isEmpty() && QFile::exists(arquivo))
        QFile::remove(arquivo);
}

QString FCidadeNFSe(db::Conexao &conexao, const QString &codEmpresa)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT PREFEITURA FROM PARANFSE WHERE CODEMPRESA = :PCODEMPRESA"),
                          {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    if (r.vazio() || r.primeira().nulo(u"PREFEITURA"))
        return {};
    switch (r.primeira().inteiro(u"PREFEITURA")) {
    case 0:
        return QStringLiteral("BH");
    case 1:
        return QStringLiteral("SP");
    case 2:
        return QStringLiteral("RJ");
    case 3:
        return QStringLiteral("Campinas");
    default:
        return {};
    }
}

QString FParametroNFSe(db::Conexao &conexao, const QString &codEmpresa, const char *coluna)
{
    const QString c = QString::fromLatin1(coluna);
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT %1 FROM PARANFSE WHERE CODEMPRESA = :PCODEMPRESA").arg(c),
                          {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    return r.vazio() ? QString() : r.primeira().texto(c).trimmed();
}

QString FExtraiValor(const QString &inicio, const QString &fim, const QString &texto)
{
    const qsizetype a = texto.indexOf(inicio);
    if (a < 0 || inicio.isEmpty())
        return {};
    const qsizetype de = a + inicio.size();
    const qsizetype b = texto.indexOf(fim, de);
    if (b < 0 || fim.isEmpty())
        return {};
    return texto.mid(de, b - de).trimmed();
}

nfe::PastasNFe FPastasNFSe()
{
    return pastasDefinidas().dados.isEmpty() ? nfe::PastasNFe::padrao() : pastasDefinidas();
}

void definePastasNFSe(const nfe::PastasNFe &pastas)
{
    pastasDefinidas() = pastas;
}

QString FDiretorioExecutavel()
{
    return QDir::cleanPath(FPastasNFSe().dados) + QLatin1Char('/');
}

QString FArquivoIniNFSe()
{
    return FDiretorioExecutavel() + QStringLiteral("KVZ_NFSe.ini");
}

QString FDiretorioXSDNFSe()
{
    return FDiretorioExecutavel() + QStringLiteral("nfse_xsd");
}

QString FExecutavelAssinadorNFSe()
{
    return nfe::FProgramaAssinadorNFSe(FPastasNFSe());
}

void instalaProgressoNFSe(IProgressoNFSe *p)
{
    progresso() = p;
    progressoVisivel() = false;
}

void PMostraProgresso()
{
    if (progresso()) {
        progresso()->mostra();
        progressoVisivel() = true;
    }
}

void PFechaProgresso()
{
    if (progresso() && progressoVisivel()) {
        progresso()->fecha();
        progressoVisivel() = false;
    }
}

void PIniciaProgressoNFSe(int maximo)
{
    if (progresso() && progressoVisivel())
        progresso()->inicia(maximo);
}

void PMensagemProgresso(const QString &texto)
{
    if (progresso() && progressoVisivel())
        progresso()->mensagem(texto);
}

void PAvancaProgressoNFSe()
{
    if (progresso() && progressoVisivel())
        progresso()->avanca();
}

} // namespace nfse
