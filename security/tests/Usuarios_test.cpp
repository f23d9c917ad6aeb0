#include "security/Usuarios.h"
#include "shell/inicio/ArvoreMenu.h"

#include <gtest/gtest.h>

#include <set>

using namespace seguranca;

TEST(ListasUsuario, CodigosSeparadosPorBarra)
{
    EXPECT_EQ(FSeparaCodigos(QStringLiteral("01/03")), (QStringList{"01", "03"}));
    EXPECT_EQ(FSeparaCodigos(QStringLiteral(" 01 //03/")), (QStringList{"01", "03"}));
    EXPECT_TRUE(FSeparaCodigos(QString()).isEmpty());
    EXPECT_EQ(FJuntaCodigos({"05", "01", " 07 "}), QStringLiteral("05/01/07"));
    EXPECT_EQ(FJuntaCodigos({}), QString());
}

TEST(ListasUsuario, PrecosIdaEVolta)
{
    struct Caso
    {
        std::array<bool, 5> marcados;
        const char *texto;
    };
    const Caso casos[] = {
        {{true, true, true, true, true}, "1/2/3/4/C"},
        {{false, true, false, false, true}, "2/C"},
        {{false, false, false, false, false}, ""},
        {{true, false, false, true, false}, "1/4/"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(FMontaPrecos(c.marcados), QString::fromLatin1(c.texto));
        EXPECT_EQ(FLePrecos(QString::fromLatin1(c.texto)), c.marcados) << c.texto;
    }
    // The column default shows every price ticked.
    EXPECT_EQ(FLePrecos(QStringLiteral("1/2/3/4/C/")), (std::array<bool, 5>{true, true, true, true, true}));
}

TEST(ListasUsuario, TiposDePedidoCancelaveis)
{
    EXPECT_EQ(FMontaTiposCancela(true, true, true), QStringLiteral("51/55/56/"));
    EXPECT_EQ(FMontaTiposCancela(false, true, false), QStringLiteral("55/"));
    EXPECT_EQ(FMontaTiposCancela(false, false, false), QString());
}

TEST(ListasUsuario, SqlDaSelecaoComEsemFiltro)
{
    EXPECT_EQ(
        FSqlSelecaoCodigos("TipoVenda", "CodTVenda", "Descricao", {}),
        QStringLiteral("select\nCodTVenda as Marca,\nCodTVenda as Codigo,\nDescricao as Descricao\nfrom\n"
                       "TipoVenda"));
    EXPECT_TRUE(FSqlSelecaoCodigos("CdOperc", "CodOper", "Descricao", "Ativo = 'S'")
                    .endsWith(QStringLiteral("\nCdOperc\nWhere Ativo = 'S'")));
}

TEST(GradeAcessos, UmaLinhaPorFolhaComOCaminho)
{
    const auto grade = FMontaGradeAcessos({{"CDUSU", "2"}, {"CAD00003", "x"}}, AcessoPersonalizado);
    std::set<QString> opcoes;
    const LinhaAcesso *usuarios = nullptr, *grupos = nullptr;
    for (const LinhaAcesso &l : grade) {
        EXPECT_FALSE(shell::FEhSubmenu(l.opcao)) << l.opcao.toStdString();
        EXPECT_FALSE(l.extenso.contains(QLatin1Char('&')));
        EXPECT_TRUE(opcoes.insert(l.opcao).second) << "repetida " << l.opcao.toStdString();
        if (l.opcao == QLatin1String("CDUSU"))
            usuarios = &l;
        if (l.opcao == QLatin1String("CAD00003"))
            grupos = &l;
    }
    ASSERT_TRUE(usuarios && grupos);
    EXPECT_EQ(usuarios->extenso, QStringLiteral("Cadastros ->Usuários"));
    EXPECT_EQ(usuarios->nivel, 2);
    EXPECT_EQ(grupos->extenso, QStringLiteral("Cadastros ->Produtos / Serviços ->Grupos"));
    EXPECT_EQ(grupos->nivel, 0); // not a number
    // The submenus themselves have no row.
    EXPECT_FALSE(opcoes.count(QStringLiteral("CADASTROS1")));

    for (const LinhaAcesso &l : FMontaGradeAcessos({}, AcessoTotalModulo))
        EXPECT_EQ(l.nivel, 3);
}
