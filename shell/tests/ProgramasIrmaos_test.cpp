#include "shell/inicio/ProgramasIrmaos.h"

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

Sessao sessaoTeste()
{
    Sessao g;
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
        LancadorFalso l;
        l.arquivos.insert(QString::fromLatin1(c.arquivo));
        const Recusa r = PIniciaProgramaIrmao(c.programa, l, sessaoTeste());
        EXPECT_TRUE(r.aceita());
        ASSERT_EQ(l.inicios.size(), 1u);
        EXPECT_EQ(l.inicios[0].arquivo, QLatin1String(c.arquivo));
        // A user name with a blank stays one argument.
        EXPECT_EQ(l.inicios[0].argumentos, (QStringList{QLatin1String(c.abre), "-User=JOSE SILVA",
                                                        "-Filial=02", "-DataMov=27/12/2026"}));
        EXPECT_EQ(l.inicios[0].oculto, c.oculto);
        EXPECT_TRUE(r.texto.isEmpty());
        EXPECT_TRUE(r.avisos.empty());
    }
}

TEST(ProgramasIrmaos, SemExtensaoTambemServe)
{
    LancadorFalso l;
    l.arquivos.insert(QStringLiteral("/opt/corvane/CorvaneECF"));
    EXPECT_TRUE(PIniciaProgramaIrmao(ProgramaIrmao::Ecf, l, sessaoTeste()).aceita());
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
        LancadorFalso l;
        l.iniciaOk = c.iniciaOk;
        if (c.rodando)
            l.rodando << QStringLiteral("CorvaneECF") << QStringLiteral("Quindar");
        if (c.instalado)
            l.arquivos << QStringLiteral("/opt/corvane/CorvaneECF.exe")
                       << QStringLiteral("/opt/corvane/Quindar.exe");
        const Recusa r = PIniciaProgramaIrmao(c.programa, l, sessaoTeste());
        EXPECT_TRUE(r.recusada());
        if (c.rodando) {
            EXPECT_TRUE(l.inicios.empty());
        }
        EXPECT_TRUE(r.avisos.empty());
        EXPECT_EQ(r.tipo, TipoMensagem::Informacao);
        EXPECT_EQ(r.titulo, QStringLiteral("Informação"));
        EXPECT_EQ(r.texto, QString::fromUtf8(c.mensagem));
    }
}

TEST(ProgramasIrmaos, Calculadora)
{
    LancadorFalso l;
    const Recusa semCalculadora = PIniciaCalculadora(l);
    EXPECT_TRUE(semCalculadora.recusada());
    EXPECT_EQ(semCalculadora.texto, QStringLiteral("Verifique se a Calculadora foi Instalada pelo Windows!"));
    EXPECT_TRUE(semCalculadora.avisos.empty());

    l.noPath << QStringLiteral("kcalc") << QStringLiteral("galculator");
    const Recusa iniciada = PIniciaCalculadora(l);
    EXPECT_TRUE(iniciada.aceita());
    ASSERT_EQ(l.inicios.size(), 1u);
    EXPECT_EQ(l.inicios[0].arquivo, QStringLiteral("/usr/bin/galculator"));
    EXPECT_TRUE(iniciada.avisos.empty());
}
