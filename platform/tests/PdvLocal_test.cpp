#include "platform/PdvLocal.h"
#include "tests/support/Valores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

using platform::ErroPdvLocal;
using platform::PdvLocal;
using platform::RegistroPdvLocal;

namespace {

const QStringList Campos19 = {
    QStringLiteral("FechouRel"),  QStringLiteral("ImpComp"),   QStringLiteral("UsouComp"),
    QStringLiteral("UsouCancel"), QStringLiteral("ImpCancel"), QStringLiteral("UsouLote"),
    QStringLiteral("ImpLote"),    QStringLiteral("Bandeira"),  QStringLiteral("Operador"),
    QStringLiteral("CupomAnt"),   QStringLiteral("VendaAnt"),  QStringLiteral("Rede"),
    QStringLiteral("NumTrans"),   QStringLiteral("DtTrans"),   QStringLiteral("HrTrans"),
    QStringLiteral("VlrTrans"),   QStringLiteral("DataAnt"),   QStringLiteral("HoraAnt"),
    QStringLiteral("PDV"),
};

// Reads the file through a connection of its own, as another process would see it.
class Arquivo
{
public:
    explicit Arquivo(const QString &caminho) { sqlite3_open(caminho.toUtf8().constData(), &m_db); }
    ~Arquivo() { sqlite3_close(m_db); }
    void executa(const char *sql)
    {
        ASSERT_EQ(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    QStringList consulta(const char *sql)
    {
        QStringList valores;
        sqlite3_stmt *st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(m_db);
        while (sqlite3_step(st) == SQLITE_ROW)
            valores << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return valores;
    }
    QStringList colunas() { return consulta("SELECT name FROM pragma_table_info('PDVLocal')"); }
    int linhas() { return consulta("SELECT count(*) FROM PDVLocal").value(0).toInt(); }

private:
    sqlite3 *m_db = nullptr;
};

RegistroPdvLocal exemplo()
{
    RegistroPdvLocal r;
    r.FechouRel = QStringLiteral("S");
    r.ImpComp = QStringLiteral("N");
    r.UsouComp = QStringLiteral("S");
    r.UsouCancel = QStringLiteral("N");
    r.ImpCancel = QStringLiteral("S");
    r.UsouLote = QStringLiteral("N");
    r.ImpLote = QStringLiteral("S");
    r.Bandeira = QStringLiteral("VIS");
    r.Operador = QStringLiteral("João da Conceição");
    r.CupomAnt = QStringLiteral("001234");
    r.VendaAnt = 153.27;
    r.Rede = QStringLiteral("REDECARD");
    r.NumTrans = QStringLiteral("000987654321");
    r.DtTrans = QStringLiteral("15/03/2024");
    r.HrTrans = QStringLiteral("14:32:10");
    r.VlrTrans = 0.1 + 0.2;
    r.DataAnt = QStringLiteral("14/03/2024");
    r.HoraAnt = QStringLiteral("23:59:59");
    r.PDV = QStringLiteral("0003");
    return r;
}

class PdvLocalTest : public ::testing::Test
{
protected:
    QString arquivo() const { return pasta.filePath(QStringLiteral("PDVLocal.db")); }
    QTemporaryDir pasta;
};

} // namespace

TEST_F(PdvLocalTest, CriaATabelaVaziaComOs19Campos)
{
    PdvLocal t = PdvLocal::prepara(pasta.path());
    EXPECT_EQ(t.caminho(), arquivo());
    EXPECT_FALSE(t.le().has_value());
    Arquivo a(arquivo());
    EXPECT_EQ(a.colunas(), Campos19);
}

TEST_F(PdvLocalTest, GravaUmaLinhaQueChegaAoDiscoNaHora)
{
    PdvLocal t = PdvLocal::prepara(pasta.path() + QDir::separator());
    t.grava(exemplo());
    Arquivo a(arquivo()); // while the table is still open
    EXPECT_EQ(a.linhas(), 1);
    EXPECT_EQ(a.consulta("SELECT Operador FROM PDVLocal"),
              QStringList({QStringLiteral("João da Conceição")}));
    ASSERT_TRUE(t.le().has_value());
    EXPECT_EQ(*t.le(), exemplo());

    RegistroPdvLocal outro = exemplo();
    outro.FechouRel = QStringLiteral("N");
    outro.VendaAnt = -7.5;
    t.grava(outro);
    EXPECT_EQ(a.linhas(), 1); // written over, not added
    EXPECT_EQ(*t.le(), outro);
}

TEST_F(PdvLocalTest, TextosCortadosNaLarguraDoCampo)
{
    PdvLocal t = PdvLocal::prepara(pasta.path());
    RegistroPdvLocal r;
    r.FechouRel = QStringLiteral("SN");
    r.Bandeira = QStringLiteral("MASTER");
    r.Operador = QStringLiteral("Operadora de caixa número um");
    r.CupomAnt = QStringLiteral("1234567");
    r.PDV = QStringLiteral("00012");
    t.grava(r);
    const RegistroPdvLocal lido = *t.le();
    EXPECT_EQ(lido.FechouRel, QStringLiteral("S"));
    EXPECT_EQ(lido.Bandeira, QStringLiteral("MAS"));
    EXPECT_EQ(lido.Operador, QStringLiteral("Operadora de caixa n"));
    EXPECT_EQ(lido.CupomAnt, QStringLiteral("123456"));
    EXPECT_EQ(lido.PDV, QStringLiteral("0001"));
    EXPECT_EQ(lido.Rede, QString());
    EXPECT_EQ(lido.VlrTrans, 0.0);
}

TEST_F(PdvLocalTest, ReabrirMantemOsDados)
{
    PdvLocal::prepara(pasta.path()).grava(exemplo());
    PdvLocal t = PdvLocal::prepara(pasta.path());
    ASSERT_TRUE(t.le().has_value());
    EXPECT_EQ(*t.le(), exemplo());
}

TEST_F(PdvLocalTest, LayoutAntigoRecriadoVazio)
{
    struct Caso
    {
        const char *nome;
        const char *criacao;
    };
    const Caso casos[] = {
        {"11 campos, sem Rede a PDV",
         "CREATE TABLE PDVLocal (FechouRel TEXT, ImpComp TEXT, UsouComp TEXT, UsouCancel TEXT, ImpCancel "
         "TEXT, "
         "UsouLote TEXT, ImpLote TEXT, Bandeira TEXT, Operador TEXT, CupomAnt TEXT, VendaAnt REAL)"},
        {"sem ImpLote",
         "CREATE TABLE PDVLocal (FechouRel TEXT, Operador TEXT, CupomAnt TEXT, VendaAnt REAL, PDV TEXT)"},
    };
    for (const Caso &c : casos) {
        QFile::remove(arquivo());
        {
            Arquivo a(arquivo());
            a.executa(c.criacao);
            a.executa("INSERT INTO PDVLocal (FechouRel, Operador) VALUES ('S', 'ANTIGO')");
        }
        PdvLocal t = PdvLocal::prepara(pasta.path());
        EXPECT_FALSE(t.le().has_value()) << c.nome;
        Arquivo a(arquivo());
        EXPECT_EQ(a.colunas(), Campos19) << c.nome;
    }
}

TEST_F(PdvLocalTest, FalhasDoArquivo)
{
    const QString semPasta = pasta.filePath(QStringLiteral("nao/existe"));
    try {
        PdvLocal::prepara(semPasta);
        FAIL() << "sem erro para uma pasta inexistente";
    } catch (const ErroPdvLocal &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Erro na tabela local ")))
            << e.what();
    }
}

// A file of garbage is no table: it is kept aside, named in the warning, and a new empty table
// takes its place, so the program goes on.
TEST_F(PdvLocalTest, ArquivoDanificadoGuardadoETabelaNova)
{
    QFile lixo(arquivo());
    ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
    lixo.write(QByteArray(4096, 'x'));
    lixo.close();
    PdvLocal t = PdvLocal::prepara(pasta.path());
    const QString guardado = arquivo() + QStringLiteral(".danificado");
    EXPECT_EQ(t.aviso(), QStringLiteral("O arquivo %1 estava danificado (não é uma tabela local) e foi "
                                        "guardado como %2.\rUma tabela local nova, vazia, foi criada.")
                             .arg(arquivo(), guardado));
    EXPECT_EQ(t.le(), std::nullopt);
    QFile velho(guardado);
    ASSERT_TRUE(velho.open(QIODevice::ReadOnly));
    EXPECT_EQ(velho.readAll(), QByteArray(4096, 'x'));
    // Opened again, the new table says nothing.
    EXPECT_TRUE(PdvLocal::prepara(pasta.path()).aviso().isEmpty());
}

// The sale screens' state is the owner's only, whether the file is new or was left wider, and so
// is a journal a crash left beside it.
TEST_F(PdvLocalTest, ArquivoSoDoDono)
{
    const auto modo = [](const QString &caminho) {
        struct stat st
        {
        };
        return ::stat(QFile::encodeName(caminho).constData(), &st) == 0 ? st.st_mode & 0777 : 0u;
    };
    const mode_t mascara = ::umask(0);
    PdvLocal::prepara(pasta.path()).grava(exemplo());
    ::umask(mascara);
    EXPECT_EQ(modo(arquivo()), 0600u);

    const QString diario = arquivo() + QStringLiteral("-journal");
    for (const mode_t largo : {0644u, 0660u, 0666u, 0604u}) {
        ASSERT_EQ(::chmod(QFile::encodeName(arquivo()).constData(), largo), 0);
        {
            QFile j(diario);
            ASSERT_TRUE(j.open(QIODevice::WriteOnly));
        }
        ASSERT_EQ(::chmod(QFile::encodeName(diario).constData(), largo), 0);
        PdvLocal t = PdvLocal::prepara(pasta.path());
        EXPECT_EQ(modo(arquivo()), 0600u) << std::oct << largo;
        EXPECT_EQ(modo(diario), 0600u) << std::oct << largo;
        ASSERT_TRUE(t.le().has_value());
        EXPECT_EQ(*t.le(), exemplo());
        QFile::remove(diario);
    }
}
