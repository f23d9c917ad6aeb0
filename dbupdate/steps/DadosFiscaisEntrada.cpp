#include "dbupdate/Passos.h"

#include <utility>

namespace dbupdate {

namespace {

using Linhas = std::initializer_list<std::pair<const char *, const char *>>;

// The fiscal document models an entry may carry; the register fills it, nothing else does.
void modelosNF(Esquema &e)
{
    e.tabela(QStringLiteral("MODELOSNF"), QStringLiteral("MODELO VARCHAR2 NOT NULL, DESCRICAO VARCHAR40, "
                                                         "CONSTRAINT PK_MODELOSNF PRIMARY KEY (MODELO)"));
}

// The complement of a utility invoice (energy, communication, gas, water, transport) and the
// fiscal bookkeeping's code tables it is typed with. The invoice number takes 10 characters as in
// NFENTRC, so that an NF-e number of 9 digits fits.
void complementoNF(Esquema &e)
{
    e.tabela(
        QStringLiteral("NFENTRCCOMPL"),
        QStringLiteral("CODEMPRESA CHAR2 NOT NULL, CODFORNEC CHAR6 NOT NULL, NUMERONF VARCHAR10 NOT NULL, "
                       "PRODMAT CHAR1 NOT NULL CHECK (PRODMAT IN ('P', 'M')), ALIQICMS NUMERICO, "
                       "CLASSECONSUMO VARCHAR2, TIPOLIGACAO INTEIRO, GRUPOTENSAO VARCHAR2, "
                       "TIPOASSINANTE INTEIRO, CONSTRAINT PK_NFENTRCCOMPL PRIMARY KEY "
                       "(CODEMPRESA, CODFORNEC, NUMERONF, PRODMAT)"));
    for (const auto &[tabela, largura] :
         {std::pair{"SPEDENERGIACCONSUMO", 2}, std::pair{"SPEDENERGIATPLIGACAO", 1},
          std::pair{"SPEDENERGIAGTENSAO", 2}, std::pair{"SPEDCOMUNITPASSINANTE", 1},
          std::pair{"SPEDAGUACCONSUMO", 2}})
        e.tabela(
            QLatin1String(tabela),
            QStringLiteral("CODIGO VARCHAR%1 NOT NULL, DESCRICAO VARCHAR100, CONSTRAINT PK_%2 PRIMARY KEY "
                           "(CODIGO)")
                .arg(largura)
                .arg(QLatin1String(tabela)));
}

// Every row of a code table that is missing; a row already there keeps its text.
void preenche(db::Conexao &c, const char *tabela, Linhas linhas)
{
    for (const auto &[codigo, descricao] : linhas)
        c.executar(QStringLiteral("INSERT INTO %1 (CODIGO, DESCRICAO) SELECT :C, :D FROM RDB$DATABASE "
                                  "WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE CODIGO = :C2)")
                       .arg(QLatin1String(tabela)),
                   {{QStringLiteral("C"), QString::fromUtf8(codigo)},
                    {QStringLiteral("D"), QString::fromUtf8(descricao)},
                    {QStringLiteral("C2"), QString::fromUtf8(codigo)}});
}

void codigosSped(db::Conexao &c)
{
    preenche(c, "SPEDENERGIACCONSUMO",
             {{"01", "Comercial"},
              {"02", "Consumo Próprio"},
              {"03", "Iluminação Pública"},
              {"04", "Industrial"},
              {"05", "Poder Público"},
              {"06", "Residencial"},
              {"07", "Rural"},
              {"08", "Serviço Público"}});
    preenche(c, "SPEDENERGIATPLIGACAO", {{"1", "Monofásico"}, {"2", "Bifásico"}, {"3", "Trifásico"}});
    preenche(c, "SPEDENERGIAGTENSAO",
             {{"01", "A1 - Alta Tensão (230kV ou mais)"},
              {"02", "A2 - Alta Tensão (88 a 138kV)"},
              {"03", "A3 - Alta Tensão (69kV)"},
              {"04", "A3a - Alta Tensão (30kV a 44kV)"},
              {"05", "A4 - Alta Tensão (2,3kV a 25kV)"},
              {"06", "AS - Alta Tensão Subterrâneo 06"},
              {"07", "B1 - Residencial 07"},
              {"08", "B1 - Residencial Baixa Renda 08"},
              {"09", "B2 - Rural 09"},
              {"10", "B2 - Cooperativa de Eletrificação Rural"},
              {"11", "B2 - Serviço Público de Irrigação"},
              {"12", "B3 - Demais Classes"},
              {"13", "B4a - Iluminação Pública - rede de distribuição"},
              {"14", "B4b - Iluminação Pública - bulbo de lâmpada"}});
    preenche(c, "SPEDCOMUNITPASSINANTE",
             {{"1", "Comercial/Industrial"},
              {"2", "Poder Público"},
              {"3", "Residencial/Pessoa física"},
              {"4", "Público"},
              {"5", "Semi-Público"},
              {"6", "Outros"}});
    preenche(c, "SPEDAGUACCONSUMO",
             {{"00", "Documentos de consumo residencial até R$ 50,00"},
              {"01", "Documentos de consumo residencial de R$ 50,01 a R$ 100,00"},
              {"02", "Documentos de consumo residencial de R$ 100,01 a R$ 200,00"},
              {"03", "Documentos de consumo residencial de R$ 200,01 a R$ 300,00"},
              {"04", "Documentos de consumo residencial de R$ 300,01 a R$ 400,00"},
              {"05", "Documentos de consumo residencial de R$ 400,01 a R$ 500,00"},
              {"06", "Documentos de consumo residencial de R$ 500,01 a R$ 1000,00"},
              {"07", "Documentos de consumo residencial acima de R$ 1.000,01"},
              {"20", "Documentos de consumo comercial/industrial até R$ 50,00"},
              {"21", "Documentos de consumo comercial/industrial de R$ 50,01 a R$ 100,00"},
              {"22", "Documentos de consumo comercial/industrial de R$ 100,01 a R$ 200,00"},
              {"23", "Documentos de consumo comercial/industrial de R$ 200,01 a R$ 300,00"},
              {"24", "Documentos de consumo comercial/industrial de R$ 300,01 a R$ 400,00"},
              {"25", "Documentos de consumo comercial/industrial de R$ 400,01 a R$ 500,00"},
              {"26", "Documentos de consumo comercial/industrial de R$ 500,01 a R$ 1.000,00"},
              {"27", "Documento fiscal de consumo comercial/industrial acima de R$ 1.000,01"},
              {"80", "Documentos de consumo de órgão público"},
              {"90", "Documentos de outros tipos de consumo até R$ 50,00"},
              {"91", "Documentos de outros tipos de consumo de R$ 50,01 a R$ 100,00"},
              {"92", "Documentos de outros tipos de consumo de R$ 100,01 a R$ 200,00"},
              {"93", "Documentos de outros tipos de consumo de R$ 200,01 a R$ 300,00"},
              {"94", "Documentos de outros tipos de consumo de R$ 300,01 a R$ 400,00"},
              {"95", "Documentos de outros tipos de consumo de R$ 400,01 a R$ 500,00"},
              {"96", "Documentos de outros tipos de consumo de R$ 500,01 a R$ 1.000,00"},
              {"97", "Documentos de outros tipos de consumo acima de R$ 1.000,01"},
              {"99", "Documento fiscal emitido"}});
}

} // namespace

std::vector<Passo> passosDadosFiscaisEntrada()
{
    return {
        {QStringLiteral("EntradaProdutos_ModelosNF"), modelosNF},
        {QStringLiteral("EntradaProdutos_ComplementoNF"), complementoNF, codigosSped},
    };
}

} // namespace dbupdate
