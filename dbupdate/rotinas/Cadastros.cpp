#include "dbupdate/Rotinas.h"

namespace dbupdate {

namespace {

// Prices per branch keep the previous price 1 and the day of the last change (a product's save
// updates the row).
const char *kPrecoFilialBI0 = R"(
CREATE OR ALTER TRIGGER PRECOFILIAL_BI0 FOR PRECOFILIAL ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  NEW.DATA_ULT_REAJUSTE = CURRENT_DATE;
  NEW.PRECO_ANTERIOR = 0;
END
)";

const char *kPrecoFilialBU0 = R"(
CREATE OR ALTER TRIGGER PRECOFILIAL_BU0 FOR PRECOFILIAL ACTIVE BEFORE UPDATE POSITION 0
AS
BEGIN
  IF (NEW.PRECO IS DISTINCT FROM OLD.PRECO) THEN
  BEGIN
    NEW.DATA_ULT_REAJUSTE = CURRENT_DATE;
    NEW.PRECO_ANTERIOR = OLD.PRECO;
  END
END
)";

// The integration row of a satellite change the triggers report: the key and, but for a
// deletion, the key's values packed as the program packs them.
const char *kGravaMvIntegGeral = R"(
CREATE OR ALTER PROCEDURE PGRAVA_MVINTEGGERAL (
  PACAO VARCHAR(1), PTABELA VARCHAR(30), PCHAVE1 VARCHAR(20), PCHAVE2 VARCHAR(20))
AS
DECLARE VARIABLE VUSAR VARCHAR(1);
BEGIN
  SELECT FIRST 1 USARINTEG FROM PARACAD INTO :VUSAR;
  IF (VUSAR IS DISTINCT FROM 'S') THEN
    EXIT;
  INSERT INTO MVINTEG (DT_MOVIMENTO, ACAO, TABELA, ALIAS, CHAVE, CAMPO1)
  VALUES (CURRENT_TIMESTAMP, UPPER(:PACAO), UPPER(:PTABELA), 'DBCORVANE',
          COALESCE(:PCHAVE1, '') || ';' || COALESCE(:PCHAVE2, '') || ';',
          IIF(:PACAO = 'E', NULL, '"' || COALESCE(:PCHAVE1, '') || '"#"' || COALESCE(:PCHAVE2, '') || '"'));
END
)";

// A contact's number is the client's highest plus one.
const char *kContatosBI0 = R"(
CREATE OR ALTER TRIGGER CLIENTECONTATOS_BI0 FOR CLIENTECONTATOS ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  SELECT COALESCE(MAX(CODCLIENTECONTATOS), 0) + 1 FROM CLIENTECONTATOS
    WHERE CODCLIENTE = NEW.CODCLIENTE INTO NEW.CODCLIENTECONTATOS;
END
)";

const char *kContatosInc = R"(
CREATE OR ALTER TRIGGER CLIENTECONTATOS_INC FOR CLIENTECONTATOS ACTIVE AFTER INSERT POSITION 1
AS
BEGIN
  EXECUTE PROCEDURE PGRAVA_MVINTEGGERAL('I', 'CLIENTECONTATOS', NEW.CODCLIENTE, NEW.CODCLIENTECONTATOS);
END
)";

const char *kContatosAlt = R"(
CREATE OR ALTER TRIGGER CLIENTECONTATOS_ALT FOR CLIENTECONTATOS ACTIVE AFTER UPDATE POSITION 1
AS
BEGIN
  EXECUTE PROCEDURE PGRAVA_MVINTEGGERAL('A', 'CLIENTECONTATOS', NEW.CODCLIENTE, NEW.CODCLIENTECONTATOS);
END
)";

const char *kContatosExc = R"(
CREATE OR ALTER TRIGGER CLIENTECONTATOS_EXC FOR CLIENTECONTATOS ACTIVE AFTER DELETE POSITION 1
AS
BEGIN
  EXECUTE PROCEDURE PGRAVA_MVINTEGGERAL('E', 'CLIENTECONTATOS', OLD.CODCLIENTE, OLD.CODCLIENTECONTATOS);
END
)";

// The electronic-invoice address, when given, is the client's main address.
const char *kCompClieAI0 = R"(
CREATE OR ALTER TRIGGER COMPCLIE_AI0 FOR COMPCLIE ACTIVE AFTER INSERT POSITION 0
AS
BEGIN
  IF (COALESCE(NEW.ENDERECONFE, '') <> '' OR COALESCE(NEW.NUMERONFE, '') <> ''
      OR COALESCE(NEW.COMPLEMENTONFE, '') <> '') THEN
    UPDATE CLIENTE SET ENDERECO = SUBSTRING(COALESCE(NEW.ENDERECONFE, '') || ', ' || COALESCE(NEW.NUMERONFE, '')
                                            || ' ' || COALESCE(NEW.COMPLEMENTONFE, '') FROM 1 FOR 60)
      WHERE CODCLIENTE = NEW.CODCLIENTE;
END
)";

} // namespace

std::vector<Rotina> rotinasCadastros()
{
    return {
        {"PRECOFILIAL_BI0", "Produtos_Gravacao", QString::fromUtf8(kPrecoFilialBI0)},
        {"PRECOFILIAL_BU0", "Produtos_Gravacao", QString::fromUtf8(kPrecoFilialBU0)},
        {"PGRAVA_MVINTEGGERAL", "Movimentos_Integracao", QString::fromUtf8(kGravaMvIntegGeral)},
        {"CLIENTECONTATOS_BI0", "Clientes_Tabelas", QString::fromUtf8(kContatosBI0)},
        {"CLIENTECONTATOS_INC", "Clientes_Tabelas", QString::fromUtf8(kContatosInc)},
        {"CLIENTECONTATOS_ALT", "Clientes_Tabelas", QString::fromUtf8(kContatosAlt)},
        {"CLIENTECONTATOS_EXC", "Clientes_Tabelas", QString::fromUtf8(kContatosExc)},
        {"COMPCLIE_AI0", "Clientes_Tabelas", QString::fromUtf8(kCompClieAI0)},
    };
}

} // namespace dbupdate
