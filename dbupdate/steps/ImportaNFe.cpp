#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// The layouts a branch may import from a supplier's processed NF-e and the schema files of each.
void tabelas(Esquema &e)
{
    e.tabela(
        QStringLiteral("PARANFEIMP"),
        QStringLiteral("CODIGO INTEIRO NOT NULL, CODEMPRESA CHAR2 NOT NULL, VERSAOLAYOUT VARCHAR10, "
                       "DIRETORIOXSD VARCHAR100, CONSTRAINT PK_PARANFEIMP PRIMARY KEY (CODIGO, CODEMPRESA)"));
    e.tabela(
        QStringLiteral("PARANFEIMPXSD"),
        QStringLiteral("CODIGO INTEIRO NOT NULL, CODEMPRESA CHAR2 NOT NULL, CODPARANFEIMP INTEIRO NOT NULL, "
                       "ORDEM INTEIRO, NOMEARQUIVO VARCHAR50, CONSTRAINT PK_PARANFEIMPXSD PRIMARY KEY "
                       "(CODIGO, CODEMPRESA, CODPARANFEIMP)"));
}

// Every branch imports both layouts from the packages the program installs in its "xsd" folder (a
// relative folder is read there). CODIGO is unique over the whole table: the schema rows go by it.
void linhas(db::Conexao &c)
{
    if (!c.consultar(QStringLiteral("SELECT FIRST 1 CODIGO FROM PARANFEIMP")).vazio())
        return;
    const db::Resultado filiais =
        c.consultar(QStringLiteral("SELECT CODEMPRESA FROM FILIAIS ORDER BY CODEMPRESA"));
    struct Leiaute
    {
        const char *versao, *pasta, *arquivo;
    };
    const Leiaute leiautes[] = {{"1.10", "nfe-PL_005f", "procNFe_v1.10.xsd"},
                                {"2.00", "nfe-PL_006s", "procNFe_v2.00.xsd"}};
    std::int64_t codigo = 0;
    for (const db::Linha &f : filiais) {
        const QString empresa = f.texto(u"CODEMPRESA");
        for (const Leiaute &l : leiautes) {
            ++codigo;
            c.executar(
                QStringLiteral("INSERT INTO PARANFEIMP (CODIGO, CODEMPRESA, VERSAOLAYOUT, DIRETORIOXSD) "
                               "VALUES (:PCODIGO, :PEMPRESA, :PVERSAO, :PPASTA)"),
                {{QStringLiteral("PCODIGO"), codigo},
                 {QStringLiteral("PEMPRESA"), empresa},
                 {QStringLiteral("PVERSAO"), QString::fromLatin1(l.versao)},
                 {QStringLiteral("PPASTA"), QString::fromLatin1(l.pasta)}});
            c.executar(QStringLiteral("INSERT INTO PARANFEIMPXSD (CODIGO, CODEMPRESA, CODPARANFEIMP, ORDEM, "
                                      "NOMEARQUIVO) VALUES (1, :PEMPRESA, :PCODIGO, 1, :PARQUIVO)"),
                       {{QStringLiteral("PCODIGO"), codigo},
                        {QStringLiteral("PEMPRESA"), empresa},
                        {QStringLiteral("PARQUIVO"), QString::fromLatin1(l.arquivo)}});
        }
    }
}

// The supplier's NF-e files imported into entries, one per branch, supplier and invoice number.
void nfeImportadas(Esquema &e)
{
    e.tabela(QStringLiteral("NFEIMPORTADAS"),
             QStringLiteral("CODEMPRESA CHAR2 NOT NULL, CODFORNEC CHAR6 NOT NULL, NUMERONF CHAR7 NOT NULL, "
                            "XMLIMPORTADO BLOBBINARIO, CONSTRAINT PK_NFEIMPORTADAS PRIMARY KEY (CODEMPRESA, "
                            "CODFORNEC, NUMERONF)"));
}

} // namespace

std::vector<Passo> passosImportaNFe()
{
    return {
        {QStringLiteral("ImportaNFe_Parametros"), tabelas, linhas},
        {QStringLiteral("ImportaNFe_NfeImportadas"), nfeImportadas},
    };
}

} // namespace dbupdate
