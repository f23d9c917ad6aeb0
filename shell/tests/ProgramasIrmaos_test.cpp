#include "shell/inicio/ProgramasIrmaos.h"
#include "shell/nucleo/Mensagens.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace shell;

namespace {

class LancadorFalso : public platform::Lancador
{
public:
    struct Inicio
    {
        QString arquivo;
        QStringList argumentos;
        bool oculto;
    };
    bool existe(const QString &arquivo) const override { return arquivos.contains(arquivo); }
    bool inicia(const QString &arquivo, const QStringList &argumentos, bool oculto) override
    {
        inicios.push_back({arquivo, argumentos, oculto});
        return iniciaOk;
    }
    bool emExecucao(const QString &nome) const override { return rodando.contains(nome); }
    QString procuraNoPath(const QStringList &nomes) const override
    {
        for (const QString &n : nomes)
            if (noPath.contains(n))
                return QStringLiteral("/usr/bin/") + n;
        return {};
    }

    QSet<QString> arquivos, rodando, noPath;
    bool iniciaOk = true;
    std::vector<Inicio> inicios;
};

Globais globaisTeste()
{
    Globais g;
    g.UsuarioAtual = QStringLiteral("JOSE SILVA");
    g.CodEmpresaAtual = QStringLiteral("02");
    g.DataMovAtual = QStringLiteral("27/12/2026");
    g.DiretorioExecutavel = QStringLiteral("/opt/corvane/");
    return g;
}

} // namespace

TEST(ProgramasIrmaos, IniciaComArgumentosSeparados)
{
    const struct
    {
        ProgramaIrmao programa;
        const char *arquivo;
        const char *abre;
        bool oculto;
    } casos[] = {
        {ProgramaIrmao::Ecf, "/opt/corvane/CorvaneECF.exe", "-Abre=ECF", false},
        {ProgramaIrmao::Configuracao, "/opt/corvane/Quindar.exe", "-Abre=CONF", true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.arquivo);
        MensageiroGravador mensagens;
        LancadorFalso l;
        l.arquivos.insert(QString::fromLatin1(c.arquivo));
        EXPECT_TRUE(PIniciaProgramaIrmao(c.programa, l, globaisTeste()));
        ASSERT_EQ(l.inicios.size(), 1u);
        EXPECT_EQ(l.inicios[0].arquivo, QLatin1String(c.arquivo));
        // A user name with a blank stays one argument.
        EXPECT_EQ(l.inicios[0].argumentos, (QStringList{QLatin1String(c.abre), "-User=JOSE SILVA",
                                                        "-Filial=02", "-DataMov=27/12/2026"}));
        EXPECT_EQ(l.inicios[0].oculto, c.oculto);
        EXPECT_TRUE(mensagens.mensagens().empty());
    }
}

TEST(ProgramasIrmaos, SemExtensaoTambemServe)
{
    MensageiroGravador mensagens;
    LancadorFalso l;
    l.arquivos.insert(QStringLiteral("/opt/corvane/CorvaneECF"));
    EXPECT_TRUE(PIniciaProgramaIrmao(ProgramaIrmao::Ecf, l, globaisTeste()));
    ASSERT_EQ(l.inicios.size(), 1u);
    EXPECT_EQ(l.inicios[0].arquivo, QStringLiteral("/opt/corvane/CorvaneECF"));
}

TEST(ProgramasIrmaos, RecusasEArquivoAusente)
{
    const struct
    {
        ProgramaIrmao programa;
        bool rodando;
        bool instalado;
        bool iniciaOk;
        const char *mensagem;
    } casos[] = {
        {ProgramaIrmao::Ecf, true, true, true, "O sistema CorvaneECF já foi inicializado!"},
        {ProgramaIrmao::Ecf, false, false, true,
         "O sistema CorvaneECF não foi localizado!\rReinstale-o no mesmo diretório do CorvanePosto."},
        {ProgramaIrmao::Ecf, false, true, false,
         "O sistema CorvaneECF não foi localizado!\rReinstale-o no mesmo diretório do CorvanePosto."},
        {ProgramaIrmao::Configuracao, true, true, true, "O sistema Trelmo já foi inicializado!"},
        {ProgramaIrmao::Configuracao, false, false, true,
         "O sistema Trelmo não foi localizado!\rReinstale-o no mesmo diretório do Vextora."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        MensageiroGravador mensagens;
        LancadorFalso l;
        l.iniciaOk = c.iniciaOk;
        if (c.rodando)
            l.rodando << QStringLiteral("CorvaneECF") << QStringLiteral("Quindar");
        if (c.instalado)
            l.arquivos << QStringLiteral("/opt/corvane/CorvaneECF.exe")
                       << QStringLiteral("/opt/corvane/Quindar.exe");
        EXPECT_FALSE(PIniciaProgramaIrmao(c.programa, l, globaisTeste()));
        if (c.rodando) {
            EXPECT_TRUE(l.inicios.empty());
        }
        ASSERT_EQ(mensagens.mensagens().size(), 1u);
        EXPECT_EQ(mensagens.mensagens()[0].tipo, TipoMensagem::Informacao);
        EXPECT_EQ(mensagens.mensagens()[0].texto, QString::fromUtf8(c.mensagem));
    }
}

TEST(ProgramasIrmaos, Calculadora)
{
    MensageiroGravador mensagens;
    LancadorFalso l;
    EXPECT_FALSE(PIniciaCalculadora(l));
    EXPECT_EQ(mensagens.textos(), QStringList{"Verifique se a Calculadora foi Instalada pelo Windows!"});
    mensagens.limpa();

    l.noPath << QStringLiteral("kcalc") << QStringLiteral("galculator");
    EXPECT_TRUE(PIniciaCalculadora(l));
    ASSERT_EQ(l.inicios.size(), 1u);
    EXPECT_EQ(l.inicios[0].arquivo, QStringLiteral("/usr/bin/galculator"));
    EXPECT_TRUE(mensagens.mensagens().empty());
}
