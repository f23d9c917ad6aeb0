"""Tests of camadas.py on a small tree of its own: each rule fires on a breaking file, not on an allowed one."""

import contextlib
import io
import os
import sys
import tempfile
import textwrap
import unittest
from unittest import mock

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import camadas  # noqa: E402

MAPA = """\
# Working here

## Map

| folder | namespace | owns | may include |
|---|---|---|---|
| `platform/` | `platform` | ini files | Qt only |
| `shell/db/` | `db` | the database layer | `shell/nucleo` |
| `shell/nucleo/` | `shell` | program-wide state (`Globais`) | — |
| `shell/ui/` | `shell` | base forms | `shell/*`, `platform` |
| `dbupdate/` | `dbupdate` | update steps | `shell` |
| `printing/` (+`ui/`) | `impressao` | printing | `shell` (+`shell/ui`) |
| `products/` (+`ui/`) | `produtos` | products | `shell`, `printing` (+their `ui/`) |
| `clients/` (+`ui/`) | `clientes` | clients | `shell` (+their `ui/`) |
| `suppliers/` (+`ui/`) | `fornecedores` | suppliers | `shell`, `clients` (+their `ui/`) |
| `registers/` (+`ui/`) | `cadastros` | registers | `shell` (+their `ui/`) |
| `station/` (+`ui/`) | `posto` | tanks and shifts | `shell`, `products` (+their `ui/`) |
| `app/` | `app` | the composition root | every folder |
| `tests/support/` | `teste` | test helpers | `shell`, `dbupdate` |
| `bench/` | — | benchmarks | every library |

## Shared mechanisms

- Nothing here.
"""

# Headers every case may include; they are part of the fake tree.
CABECALHOS = [
    "platform/Ini.h", "shell/db/Conexao.h", "shell/nucleo/Globais.h", "shell/ui/Base.h", "dbupdate/Passos.h",
    "printing/Impressao.h", "printing/ui/FormImpressao.h", "printing/tests/Golden.h",
    "printing/ui/tests/FormTeste.h", "products/Produto.h", "products/Vizinho.h", "products/ui/FormProduto.h",
    "products/tests/Fixture.h", "clients/Cliente.h", "clients/ui/FormCliente.h", "clients/tests/Fixture.h",
    "suppliers/Fornecedor.h", "tests/support/Banco.h",
]

SEM_QT = "/nonexistent/QtWidgets"


def inclui(*cabecalhos):
    return "".join(f"#include {c}\n" for c in cabecalhos)


class Arvore:
    """A project folder in a temporary place: the Map and the shared headers; cases add their files."""

    def __init__(self):
        self._tmp = tempfile.TemporaryDirectory()
        self.raiz = self._tmp.name
        self.escreve("CONTRIBUTING.md", MAPA)
        for c in CABECALHOS:
            self.escreve(c, "#pragma once\n")

    def escreve(self, caminho, texto):
        completo = os.path.join(self.raiz, caminho)
        os.makedirs(os.path.dirname(completo), exist_ok=True)
        with open(completo, "w", encoding="utf-8") as f:
            f.write(texto)

    @contextlib.contextmanager
    def com(self, arquivos):
        for caminho, texto in arquivos.items():
            self.escreve(caminho, texto)
        try:
            yield self.raiz
        finally:
            for caminho in arquivos:
                os.remove(os.path.join(self.raiz, caminho))

    def verifica(self, arquivos, **opcoes):
        opcoes.setdefault("permitidos", {})
        opcoes.setdefault("tabelas_permitidas", {})
        with self.com(arquivos) as raiz:
            return camadas.verifica(raiz, **opcoes)

    def fecha(self):
        self._tmp.cleanup()


class TesteArvore(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.arvore = Arvore()

    @classmethod
    def tearDownClass(cls):
        cls.arvore.fecha()

    def verifica(self, arquivos, **opcoes):
        return self.arvore.verifica(arquivos, **opcoes)


class TesteCasos(TesteArvore):
    def confere(self, casos, **opcoes):
        for caminho, texto, regra in casos:
            with self.subTest(caminho=caminho, texto=texto):
                violacoes, _ = self.verifica({caminho: texto}, **opcoes)
                achadas = [str(v) for v in violacoes if v.arquivo == caminho]
                if regra is None:
                    self.assertEqual(achadas, [])
                else:
                    self.assertEqual(len(achadas), 1, achadas)
                    self.assertIn(regra, achadas[0])
                    self.assertTrue(achadas[0].startswith(caminho + ":"), achadas[0])


class TesteWidgets(TesteCasos):
    W = "widget outside ui/"
    CASOS = [
        ("products/Produto.cpp", inclui("<QWidget>"), W),
        ("products/Produto.cpp", inclui("<QtWidgets/QLineEdit>"), W),
        ("products/Produto.cpp", inclui("<QtWidgets>"), W),
        ("products/Produto.cpp", inclui("<qdialog.h>"), W),
        ("products/Produto.cpp", inclui("<QApplication>"), W),
        ("products/Produto.cpp", inclui("<QPrintDialog>"), W),
        ("shell/db/Conexao.cpp", inclui("<QMessageBox>"), W),
        ("products/tests/Produto_test.cpp", inclui("<QLineEdit>"), W),
        ("dbupdate/Passos.cpp", inclui("<QDialog>"), W),
        ("products/Produto.cpp", inclui("<QString>", "<QtGui/QAction>", "<QPrinter>", "<QPdfWriter>"), None),
        ("products/ui/FormProduto.cpp", inclui("<QDialog>", "<QtWidgets/QLineEdit>"), None),
        ("products/ui/tests/FormProduto_test.cpp", inclui("<QLineEdit>"), None),
        ("shell/ui/Base.cpp", inclui("<QMainWindow>"), None),
        ("shell/ui/tests/Base_test.cpp", inclui("<QWidget>"), None),
        ("app/main.cpp", inclui("<QApplication>"), None),
        ("bench/Forms_bench.cpp", inclui("<QApplication>"), None),
        ("tests/support/Aplicacao.h", inclui("<QApplication>"), None),
    ]

    def test_com_os_cabecalhos_do_qt(self):
        self.confere(self.CASOS)

    def test_com_a_lista_fixa(self):
        self.confere(self.CASOS, pasta_widgets=SEM_QT)


class TesteMapa(TesteCasos):
    M = "include not in the Map"
    CASOS = [
        # logic
        ("products/Produto.cpp", inclui('"printing/Impressao.h"', '"shell/db/Conexao.h"'), None),
        ("products/Produto.cpp", inclui('"Vizinho.h"', '"products/Vizinho.h"'), None),
        ("products/ui/FormProduto.cpp", inclui('"../Produto.h"'), None),
        ("products/Produto.cpp", inclui('"ui/FormProduto.h"'), "(products: shell, printing"),
        ("products/Produto.cpp", inclui('"clients/Cliente.h"'), M),
        ("products/Produto.cpp", inclui('"products/ui/FormProduto.h"'), M),
        ("products/Produto.cpp", inclui('"printing/ui/FormImpressao.h"'), M),
        ("products/Produto.cpp", inclui('"shell/ui/Base.h"'), M),
        ("products/Produto.cpp", inclui('"platform/Ini.h"'), M),
        ("products/Produto.cpp", inclui('"dbupdate/Passos.h"'), M),
        ("products/Produto.cpp", inclui('"tests/support/Banco.h"'), M),
        ("products/Produto.cpp", inclui('"products/tests/Fixture.h"'), "is test code"),
        ("products/Produto.cpp", inclui('"cmake/Versao.h"'), "is in no folder of the Map"),
        ("clients/Cliente.cpp", inclui('"suppliers/Fornecedor.h"'), M),
        ("suppliers/Fornecedor.cpp", inclui('"clients/Cliente.h"'), None),
        ("printing/Impressao.cpp", inclui('"shell/ui/Base.h"'), M),
        ("platform/Ini.cpp", inclui('"shell/db/Conexao.h"'), M),
        ("dbupdate/Passos.cpp", inclui('"shell/db/Conexao.h"', '"shell/nucleo/Globais.h"'), None),
        ("dbupdate/Passos.cpp", inclui('"products/Produto.h"'), M),
        ("novidade/Coisa.cpp", inclui('"shell/db/Conexao.h"'), "folder not in the Map"),
        # the shell rows among themselves
        ("shell/db/Conexao.cpp", inclui('"shell/nucleo/Globais.h"'), None),
        ("shell/nucleo/Globais.cpp", inclui('"shell/db/Conexao.h"'), M),
        ("shell/db/Conexao.cpp", inclui('"platform/Ini.h"'), M),
        ("shell/db/Conexao.cpp", inclui('"shell/ui/Base.h"'), M),
        ("shell/ui/Base.cpp", inclui('"shell/db/Conexao.h"', '"shell/nucleo/Globais.h"', '"platform/Ini.h"'), None),
        ("shell/ui/Base.cpp", inclui('"printing/Impressao.h"'), M),
        ("shell/tests/Conexao_test.cpp", inclui('"shell/db/Conexao.h"', '"tests/support/Banco.h"'), None),
        ("shell/tests/Conexao_test.cpp", inclui('"shell/ui/Base.h"'), M),
        # ui: what the logic may, plus the named ui folders
        ("products/ui/FormProduto.cpp", inclui('"products/Produto.h"', '"printing/ui/FormImpressao.h"',
                                               '"shell/ui/Base.h"'), None),
        ("products/ui/FormProduto.cpp", inclui('"clients/ui/FormCliente.h"'), M),
        ("products/ui/FormProduto.cpp", inclui('"clients/Cliente.h"'), M),
        ("suppliers/ui/FormFornecedor.cpp", inclui('"clients/ui/FormCliente.h"'), None),
        ("printing/ui/FormImpressao.cpp", inclui('"shell/ui/Base.h"', '"printing/Impressao.h"'), None),
        ("printing/ui/FormImpressao.cpp", inclui('"products/Produto.h"'), M),
        ("clients/ui/FormCliente.cpp", inclui('"printing/ui/FormImpressao.h"'), M),
        # tests: also tests/support, dbupdate and the test code of what they may include
        ("products/tests/Produto_dbtest.cpp", inclui('"tests/support/Banco.h"', '"dbupdate/Passos.h"',
                                                     '"products/tests/Fixture.h"', '"printing/tests/Golden.h"'), None),
        ("products/tests/Produto_dbtest.cpp", inclui('"clients/tests/Fixture.h"'), M),
        ("products/tests/Produto_dbtest.cpp", inclui('"printing/ui/tests/FormTeste.h"'), M),
        ("products/ui/tests/FormProduto_test.cpp", inclui('"products/tests/Fixture.h"',
                                                          '"printing/ui/tests/FormTeste.h"'), None),
        ("platform/tests/Ini_test.cpp", inclui('"platform/Ini.h"', '"tests/support/Banco.h"'), None),
        ("tests/support/Banco.cpp", inclui('"dbupdate/Passos.h"', '"shell/db/Conexao.h"'), None),
        ("tests/support/Banco.cpp", inclui('"products/Produto.h"'), M),
        # the free rows
        ("app/main.cpp", inclui('"products/ui/FormProduto.h"', '"clients/ui/FormCliente.h"'), None),
        ("bench/Produto_bench.cpp", inclui('"products/tests/Fixture.h"', '"tests/support/Banco.h"'), None),
    ]

    def test_casos(self):
        self.confere(self.CASOS)

    def test_a_excecao_listada_cala_so_o_seu_include(self):
        permitidos = {("products/Produto.cpp", "platform/Ini.h"): "a reason"}
        texto = inclui('"platform/Ini.h"', '"clients/Cliente.h"')
        violacoes, _ = self.verifica({"products/Produto.cpp": texto}, permitidos=permitidos)
        self.assertEqual([v.linha for v in violacoes], [2])

    def test_toda_excecao_tem_razao(self):
        for chave, razao in camadas.PERMITIDOS.items():
            with self.subTest(chave=chave):
                self.assertGreater(len(razao.strip()), 10)

    def test_nome_fora_do_mapa_e_recusado(self):
        for errado in ("`shell`, `nowhere`", "`shell` (+`nowhere/ui`)"):
            with self.subTest(errado=errado):
                texto = MAPA.replace("`shell` (+`shell/ui`)", errado)
                with self.assertRaisesRegex(ValueError, "nowhere"):
                    camadas.Mapa(texto)

    def test_linha_parte_de_outra_e_da_biblioteca_dela(self):
        parte = "| `products/` (+`ui/`) | `produtos` | products | `shell`, `printing` (+their `ui/`) |\n"
        texto = MAPA.replace(parte, parte + "| `products/precos/` | `produtos` | prices | part of `products/` |\n")
        mapa = camadas.Mapa(texto)
        self.assertNotIn("products/precos", mapa.linhas)
        self.assertEqual(mapa.unidade("products/precos/Preco.cpp")[0], "products")
        self.assertIn("printing", mapa.permitidas(mapa.unidade("products/precos/Preco.cpp")[0]))
        for errado in ("part of `clients/`", "part of `products/ui/`", "part of the products"):
            with self.subTest(errado=errado):
                with self.assertRaisesRegex(ValueError, "products/precos"):
                    camadas.Mapa(texto.replace("part of `products/`", errado))

    def test_mapa_sem_tabela_e_recusado(self):
        with self.assertRaises(ValueError):
            camadas.Mapa("# Working here\n\nNo map.\n")


class TesteGlobais(TesteCasos):
    G = "globals read by logic"
    INC = inclui('"shell/nucleo/Globais.h"')
    CASOS = [
        ("products/Produto.cpp", INC, G),
        ("shell/db/Conexao.cpp", INC, G),
        ("dbupdate/Passos.cpp", INC, G),
        ("shell/nucleo/Mensagens.cpp", INC, None),
        ("products/ui/FormProduto.cpp", INC, None),
        ("products/tests/Produto_test.cpp", INC, None),
        ("shell/ui/Base.cpp", INC, None),
        ("tests/support/Banco.cpp", INC, None),
        ("app/main.cpp", INC, None),
    ]

    def test_com_a_opcao(self):
        self.confere(self.CASOS, globais=True)

    def test_sem_a_opcao_cala(self):
        self.confere([(c, t, None) for c, t, _ in self.CASOS])

    def test_conta_arquivos_e_usos(self):
        texto = self.INC + "void f() { globais().UsuarioAtual; globais().DataMovAtual; }\n"
        _, resumo = self.verifica({"products/Produto.cpp": texto, "clients/Cliente.cpp": self.INC}, globais=True)
        self.assertIn("globais: 2 logic files include shell/nucleo/Globais.h (2 uses of globais())", resumo)


def sql(texto):
    return f"void f()\n{{\n    auto s = {texto};\n}}\n"


class TesteTabelas(TesteCasos):
    CASOS = [
        ("clients/Cliente.cpp", sql('QStringLiteral("SELECT * FROM PRODUTO WHERE CODPROD = :P")'),
         "SQL on PRODUTO outside products/"),
        ("products/Produto.cpp", sql('"SELECT * FROM PRODUTO"'), None),
        ("products/ui/FormProduto.cpp", sql('"UPDATE PRODUTO SET ATIVO = :A"'), None),
        ("products/tests/Produto_dbtest.cpp", sql('"INSERT INTO PRODUTO (CODPROD) VALUES (:P)"'), None),
        ("products/Produto.cpp", sql('"SELECT C.NOME FROM NFSAIDA N JOIN CLIENTE C ON C.CODCLIENTE = N.CODCLI"'),
         "SQL on CLIENTE outside clients/"),
        ("products/Produto.cpp", sql('"UPDATE FORNECE SET NOME = :N"'), "SQL on FORNECE outside suppliers/"),
        ("clients/Cliente.cpp", sql('"INSERT INTO PRODUTO (CODPROD) VALUES (:P)"'), "PRODUTO"),
        ("clients/Cliente.cpp", sql('"delete from Produto where CodProd = :P"'), "PRODUTO"),
        ("clients/Cliente.cpp", sql('"SELECT 1 FROM GRADE G, PRODUTO P WHERE P.CODPROD = G.CODPROD"'), "PRODUTO"),
        ("clients/Cliente.cpp", sql('"ORDER BY PRODUTO.DESCRICAO"'), "PRODUTO"),
        ("clients/Cliente.cpp", sql('"select\\nNOME\\nfrom PRODUTO\\n"'), "PRODUTO"),
        ("clients/Cliente.cpp", sql('R"(SELECT 1 FROM PRODUTO)"'), "PRODUTO"),
        # tests build their fixtures on any table
        ("clients/tests/Cliente_dbtest.cpp", sql('"INSERT INTO PRODUTO (CODPROD) VALUES (:P)"'), None),
        ("clients/ui/tests/FormCliente_test.cpp", sql('"UPDATE PRODUTO SET ATIVO = :A"'), None),
        ("shell/tests/Conexao_dbtest.cpp", sql('"SELECT 1 FROM CLIENTE"'), None),
        ("tests/support/Banco.h", sql('"INSERT INTO CLIENTE (CODCLIENTE) VALUES (:C)"'), None),
        ("shell/db/Conexao.cpp", sql('"SELECT 1 FROM CLIENTE"'), "CLIENTE"),
        ("bench/Produto_bench.cpp", sql('"SELECT 1 FROM CLIENTE"'), "CLIENTE"),
        ("dbupdate/Passos.cpp", sql('"SELECT 1 FROM PRODUTO"'), None),
        ("clients/Cliente.cpp", sql('"SELECT 1 FROM PRODUTODETALHE"'), None),
        ("clients/Cliente.cpp", sql('"SELECT PRODUTO, HISTORICO FROM LOGCE"'), None),
        ("clients/Cliente.cpp", sql("\"INSERT INTO CAMPOS (CAMPO) VALUES ('PRODUTO.CODPROD')\""), None),
        ("clients/Cliente.cpp", sql('"Produto não cadastrado !"'), None),
        ("clients/Cliente.cpp", sql('"PRODUTO(S)"'), None),
        ("suppliers/Fornecedor.cpp", sql('"CLIENTE AVULSO"'), None),
        ("products/Produto.cpp", sql('"CIDADES.CIDADE@CLIENTE.CODCIDADEENT"'), None),
        ("products/Produto.cpp", sql('"CLIENTE.NOME, CLIENTE.CEP"'), "CLIENTE"),
        ("clients/Cliente.cpp", "// SELECT * FROM PRODUTO\n/* UPDATE PRODUTO SET A = 1 */\n", None),
        # the station's tables: its own SQL stands, a lower layer's is refused
        ("station/Tanques.cpp", sql('"UPDATE TANQUES SET ATIVO = :A"'), None),
        ("station/ui/FormTurno.cpp", sql('"SELECT M.*, T.DESCRICAO FROM MVTURNO M JOIN TURNOS T ON T.X = M.X"'), None),
        ("clients/Cliente.cpp", sql('"SELECT 1 FROM TANQUES WHERE CODPROD = :P"'), "SQL on TANQUES outside station/"),
        ("shell/db/Conexao.cpp", sql('"SELECT * FROM PARAPOSTO"'), "SQL on PARAPOSTO outside station/"),
        ("products/Produto.cpp", sql('"SELECT 1 FROM ENCERRA"'), None),
        ("station/Tanques.cpp", sql('"SELECT DOCUMENTO FROM MVENTSAI WHERE CODPROD = :P"'),
         "SQL on MVENTSAI outside stock/"),
        ("clients/Cliente.cpp", sql('"SELECT 1 FROM CONTSER"'), None),
        # the registers' tables: a check of another area goes through their face
        ("registers/Prazos.cpp", sql('"SELECT CODPRAZO, DESCRICAO FROM CONDPAG ORDER BY DESCRICAO"'), None),
        ("suppliers/Fornecedor.cpp", sql('"SELECT 1 FROM CIDADES WHERE CODCIDADE = :P AND ESTADO = :E"'),
         "SQL on CIDADES outside registers/"),
        ("station/Tanques.cpp", sql('"SELECT 1 AS X FROM CONDPAG WHERE CODPRAZO = :P"'), "SQL on CONDPAG outside registers/"),
    ]

    def test_com_a_opcao(self):
        self.confere(self.CASOS, tabelas=True)

    def test_sem_a_opcao_cala(self):
        self.confere([(c, t, None) for c, t, _ in self.CASOS])

    def test_linha_e_literais_juntos(self):
        # Adjacent literals are one statement; a quote in a character literal or a digit separator
        # does not open a string.
        texto = textwrap.dedent("""\
            auto aspas = '"'; auto s = QStringLiteral("SELECT C.NOME FROM "
                                                      "CLIENTE C "
                                                      "JOIN CLIENTE D ON D.CODCLIENTE = C.CODCLIENTE");
            int mil = 1'000; auto t = "SELECT 1 FROM FORNECE";
            """)
        violacoes, _ = self.verifica({"products/Produto.cpp": texto}, tabelas=True)
        self.assertEqual([(v.linha, v.regra) for v in violacoes],
                         [(2, "SQL on CLIENTE outside clients/"), (4, "SQL on FORNECE outside suppliers/")])

    def test_contagens(self):
        arquivos = {
            "clients/Cliente.cpp": 'auto a = "SELECT 1 FROM PRODUTO";\nauto b = "SELECT 2 FROM PRODUTO";\n',
            "clients/tests/Cliente_dbtest.cpp": 'auto a = "INSERT INTO PRODUTO (CODPROD) VALUES (:P)";\n',
            "products/Produto.cpp": 'auto a = "SELECT 1 FROM FORNECE";\n',
            "suppliers/Fornecedor.cpp": 'auto a = "SELECT 1 FROM PRODUTO P JOIN CLIENTE C ON C.X = P.X";\n',
        }
        permitidas = {("suppliers/Fornecedor.cpp", "PRODUTO"): "a joining report"}
        # The folder lines list every owned table; these three keep them short.
        tres = {"PRODUTO": "products", "CLIENTE": "clients", "FORNECE": "suppliers"}
        with mock.patch.dict(camadas.DONOS_TABELAS, tres, clear=True):
            _, resumo = self.verifica(arquivos, tabelas=True, tabelas_permitidas=permitidas)
        self.assertIn("tabelas: PRODUTO: 2 statements in 1 files outside products/ (1 more allowed)", resumo)
        self.assertIn("tabelas: FORNECE: 1 statements in 1 files outside suppliers/ (0 more allowed)", resumo)
        linhas = {r.split()[1]: r.split()[2:] for r in resumo if not r.split()[1].endswith(":")}
        self.assertEqual(linhas["clients"], ["PRODUTO", "2", "CLIENTE", "0", "FORNECE", "0"])
        self.assertEqual(linhas["products"], ["PRODUTO", "0", "CLIENTE", "0", "FORNECE", "1"])
        self.assertEqual(linhas["suppliers"], ["PRODUTO", "0", "CLIENTE", "1", "FORNECE", "0"])
        self.assertNotIn("clients/tests", linhas)

    def test_permitida_cala_so_o_seu_arquivo_e_tabela(self):
        texto = sql('"SELECT P.DESCRICAO, C.NOME FROM PEDIDOI I JOIN PRODUTO P ON P.CODPROD = I.CODPROD '
                    'JOIN CLIENTE C ON C.CODCLIENTE = I.CODCLIENTE"')
        arquivos = {"stock/Relatorio.cpp": texto, "stock/Outro.cpp": texto}
        permitidas = {("stock/Relatorio.cpp", "PRODUTO"): "a joining report"}
        self.arvore.escreve("CONTRIBUTING.md", MAPA.replace(
            "| `app/` |", "| `stock/` (+`ui/`) | `estoque` | stock | `shell` (+their `ui/`) |\n| `app/` |"))
        try:
            violacoes, _ = self.verifica(arquivos, tabelas=True, tabelas_permitidas=permitidas)
        finally:
            self.arvore.escreve("CONTRIBUTING.md", MAPA)
        self.assertEqual(sorted((v.arquivo, v.regra) for v in violacoes),
                         [("stock/Outro.cpp", "SQL on CLIENTE outside clients/"),
                          ("stock/Outro.cpp", "SQL on PEDIDOI outside orders/"),
                          ("stock/Outro.cpp", "SQL on PRODUTO outside products/"),
                          ("stock/Relatorio.cpp", "SQL on CLIENTE outside clients/"),
                          ("stock/Relatorio.cpp", "SQL on PEDIDOI outside orders/")])

    def test_dono_numa_linha_do_mapa(self):
        # A table a shell row owns: that row's files write it, the other rows of shell do not.
        casos = [
            ("shell/db/Titulos.cpp", sql('"UPDATE DOCUREC SET SITUACAO = :S"'), None),
            ("shell/nucleo/Globais.cpp", sql('"SELECT 1 FROM DOCUREC"'), "SQL on DOCUREC outside shell/db/"),
            ("products/Produto.cpp", sql('"DELETE FROM DOCUREC WHERE CODDOCTO = :D"'), "SQL on DOCUREC outside shell/db/"),
            ("shell/tests/Titulos_dbtest.cpp", sql('"INSERT INTO DOCUREC (CODDOCTO) VALUES (:D)"'), None),
        ]
        with mock.patch.dict(camadas.DONOS_TABELAS, {"DOCUREC": "shell/db"}):
            self.confere(casos, tabelas=True)

    def test_todo_dono_e_pasta_do_mapa(self):
        raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
        with open(os.path.join(raiz, "CONTRIBUTING.md"), encoding="utf-8") as f:
            mapa = camadas.Mapa(f.read())
        for tabela, dono in camadas.DONOS_TABELAS.items():
            with self.subTest(tabela=tabela):
                self.assertTrue(mapa.expande(dono), dono)

    def test_toda_permitida_tem_razao_e_arquivo(self):
        raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
        for (arquivo, tabela), razao in camadas.TABELAS_PERMITIDAS.items():
            with self.subTest(arquivo=arquivo, tabela=tabela):
                self.assertIn(tabela, camadas.DONOS_TABELAS)
                self.assertTrue(os.path.isfile(os.path.join(raiz, arquivo)), arquivo)
                self.assertGreater(len(razao.strip()), 10)


class TestePerguntas(TesteCasos):
    P = "question callback in logic"
    MEMBRO = "struct Regras\n{\n    std::function<bool(const QString &pergunta)> confirma;\n};\n"
    CASOS = [
        ("products/Produto.h", MEMBRO, P),
        ("shell/db/Conexao.h", "using Pergunta = std::function<bool(const QString &)>;\n", P),
        ("clients/Cliente.h",
         "void f(const std::function<std::optional<std::int64_t>(\n    const QString &empresa, int ordem)> &escolhe);\n",
         P),
        ("clients/Cliente.h", "std::function<std::optional<QString>(QStringView nome)> senha;\n", P),
        # forms ask; tests, the test support and the free rows may hold what asks
        ("products/ui/FormProduto.h", MEMBRO, None),
        ("products/tests/Fixture.h", MEMBRO, None),
        ("tests/support/Banco.h", MEMBRO, None),
        ("app/Portas.h", MEMBRO, None),
        ("bench/Bancada.h", MEMBRO, None),
        # headers only: a source file's lambdas are not the logic's interface
        ("products/Produto.cpp", MEMBRO, None),
        # not the shape of a question: no text in, or no answer out
        ("products/Produto.h", "std::function<bool(int falhas)> retenta;\n", None),
        ("products/Produto.h", "std::function<QString(const QString &)> descricao;\n", None),
        ("products/Produto.h", "std::function<bool(const QStringList &)> todas;\n", None),
        ("products/Produto.h", "std::function<void(const QString &)> informa;\n", None),
        ("products/Produto.h", "// std::function<bool(const QString &)> antiga;\n/* std::function<bool(QString)> x; */\n",
         None),
        ("products/Produto.h", 'auto t = "// std::function<bool(const QString &)> x";\n', None),
    ]

    def test_com_a_opcao(self):
        self.confere(self.CASOS, perguntas=True)

    def test_sem_a_opcao_cala(self):
        self.confere([(c, t, None) for c, t, _ in self.CASOS])

    def test_nome_linha_e_permitida_so_do_seu_arquivo_e_nome(self):
        texto = textwrap.dedent("""\
            #pragma once
            using Pergunta = std::function<bool(const QString &)>;
            struct Regras
            {
                std::function<bool(const QString &)> confirma, outra;
                const std::function<bool(const QString &)> &ref();
            };
            """)
        arquivos = {"products/Produto.h": texto, "clients/Cliente.h": texto}
        permitidas = {("products/Produto.h", "confirma"): "asked before any write, on the form's own field"}
        violacoes, resumo = self.verifica(arquivos, perguntas=True, perguntas_permitidas=permitidas)
        self.assertEqual(sorted((v.arquivo, v.linha, v.achado) for v in violacoes), [
            ("clients/Cliente.h", 2, "Pergunta: std::function<bool(const QString &)>"),
            ("clients/Cliente.h", 5, "confirma: std::function<bool(const QString &)>"),
            ("clients/Cliente.h", 6, "ref: std::function<bool(const QString &)>"),
            ("products/Produto.h", 2, "Pergunta: std::function<bool(const QString &)>"),
            ("products/Produto.h", 6, "ref: std::function<bool(const QString &)>"),
        ])
        self.assertIn("perguntas: 6 question callbacks in logic headers (1 allowed)", resumo)

    def test_permitida_que_sobrou_e_avisada(self):
        erro = io.StringIO()
        permitidas = {("products/Produto.h", "confirma"): "asked before any write"}
        with self.arvore.com({"products/Produto.h": "#pragma once\n"}) as raiz, \
                contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(erro), \
                mock.patch.object(camadas, "PERGUNTAS_PERMITIDAS", permitidas):
            self.assertEqual(camadas.main(["--raiz", raiz, "--perguntas"]), 0)
        self.assertIn("products/Produto.h no longer declares confirma: drop it from PERGUNTAS_PERMITIDAS",
                      erro.getvalue())

    def test_toda_permitida_tem_razao_e_arquivo(self):
        raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
        for (arquivo, nome), razao in camadas.PERGUNTAS_PERMITIDAS.items():
            with self.subTest(arquivo=arquivo, nome=nome):
                self.assertTrue(arquivo.endswith(".h"), arquivo)
                self.assertTrue(os.path.isfile(os.path.join(raiz, arquivo)), arquivo)
                self.assertGreater(len(razao.strip()), 10)


class TesteCiclos(TesteArvore):
    def ciclos(self, arquivos, **opcoes):
        violacoes, _ = self.verifica(arquivos, **opcoes)
        return [str(v) for v in violacoes if v.regra == "cycle"]

    def test_casos(self):
        casos = [
            ("one way only", {"suppliers/Fornecedor.cpp": inclui('"clients/Cliente.h"')}, []),
            ("two rows", {"clients/Cliente.cpp": inclui('"shell/db/Conexao.h"', '"suppliers/Fornecedor.h"'),
                          "suppliers/Fornecedor.cpp": inclui('"clients/Cliente.h"')},
             ["cycle: clients -> suppliers -> clients\n"
              "  clients/Cliente.cpp:2: clients -> suppliers\n"
              "  suppliers/Fornecedor.cpp:1: suppliers -> clients"]),
            ("three rows", {"products/Produto.cpp": inclui('"clients/Cliente.h"'),
                            "clients/Cliente.cpp": inclui('"suppliers/Fornecedor.h"'),
                            "suppliers/Fornecedor.cpp": inclui('"products/Produto.h"')},
             ["cycle: clients -> suppliers -> products -> clients\n"
              "  clients/Cliente.cpp:1: clients -> suppliers\n"
              "  suppliers/Fornecedor.cpp:1: suppliers -> products\n"
              "  products/Produto.cpp:1: products -> clients"]),
            # Two rows of one top folder, and a top folder's rows reached through another folder.
            ("rows of shell", {"shell/db/Conexao.cpp": inclui('"shell/nucleo/Globais.h"'),
                               "shell/nucleo/Globais.cpp": inclui('"shell/db/Conexao.h"')},
             ["cycle: shell/db -> shell/nucleo -> shell/db\n"
              "  shell/db/Conexao.cpp:1: shell/db -> shell/nucleo\n"
              "  shell/nucleo/Globais.cpp:1: shell/nucleo -> shell/db"]),
            ("top folders only", {"shell/db/Conexao.cpp": inclui('"products/Produto.h"'),
                                  "products/Produto.cpp": inclui('"shell/nucleo/Globais.h"')},
             ["cycle: products -> shell -> products\n"
              "  products/Produto.cpp:1: products -> shell\n"
              "  shell/db/Conexao.cpp:1: shell -> products"]),
            # Tests sit above everything; a form above its own logic is no cycle.
            ("a test back", {"clients/Cliente.cpp": inclui('"suppliers/Fornecedor.h"'),
                             "suppliers/tests/Fornecedor_test.cpp": inclui('"clients/Cliente.h"')}, []),
            ("a test header back", {"clients/Cliente.cpp": inclui('"products/tests/Fixture.h"'),
                                    "products/Produto.cpp": inclui('"clients/Cliente.h"')}, []),
            ("form and logic", {"products/ui/FormProduto.cpp": inclui('"products/Produto.h"'),
                                "products/Produto.cpp": inclui('"Vizinho.h"')}, []),
        ]
        for nome, arquivos, esperado in casos:
            with self.subTest(nome):
                self.assertEqual(self.ciclos(arquivos), esperado)

    def test_o_ciclo_listado_cala_so_o_seu(self):
        arquivos = {"clients/Cliente.cpp": inclui('"suppliers/Fornecedor.h"', '"products/Produto.h"'),
                    "suppliers/Fornecedor.cpp": inclui('"clients/Cliente.h"'),
                    "products/Produto.cpp": inclui('"clients/Cliente.h"')}
        listados = {("clients", "suppliers"): "a reason"}
        achados = self.ciclos(arquivos, ciclos_permitidos=listados)
        self.assertEqual([a.splitlines()[0] for a in achados], ["cycle: clients -> products -> clients"])

    def test_todo_ciclo_listado_tem_razao(self):
        for pastas, razao in camadas.CICLOS_PERMITIDOS.items():
            with self.subTest(pastas=pastas):
                self.assertGreater(len(pastas), 1)
                self.assertGreater(len(razao.strip()), 10)


class TesteSaida(TesteArvore):
    def roda_main(self, arquivos, *opcoes):
        saida = io.StringIO()
        with self.arvore.com(arquivos) as raiz, contextlib.redirect_stdout(saida), \
                contextlib.redirect_stderr(io.StringIO()):
            codigo = camadas.main(["--raiz", raiz, *opcoes])
        return codigo, saida.getvalue().splitlines()

    def test_codigo_de_saida_e_uma_linha_por_violacao(self):
        casos = [
            ({"products/Produto.cpp": inclui('"printing/Impressao.h"')}, (), 0, []),
            ({"products/Produto.cpp": inclui("<QWidget>", '"clients/Cliente.h"')}, (), 1,
             ["products/Produto.cpp:1: widget outside ui/: <QWidget>",
              'products/Produto.cpp:2: include not in the Map: "clients/Cliente.h" (products: shell, printing '
              "(+their ui/))"]),
            ({"products/Produto.cpp": inclui('"shell/nucleo/Globais.h"')}, ("--globais",), 1,
             ['products/Produto.cpp:1: globals read by logic: "shell/nucleo/Globais.h"',
              "globais: 1 logic files include shell/nucleo/Globais.h (0 uses of globais())"]),
        ]
        for arquivos, opcoes, codigo, linhas in casos:
            with self.subTest(arquivos=arquivos, opcoes=opcoes):
                self.assertEqual(self.roda_main(arquivos, *opcoes), (codigo, linhas))

    def test_permitida_que_sobrou_e_avisada(self):
        arquivos = {"clients/Cliente.cpp": sql('"SELECT 1 FROM CLIENTE"')}
        erro = io.StringIO()
        permitidas = {("clients/Cliente.cpp", "PRODUTO"): "a joining report"}
        with self.arvore.com(arquivos) as raiz, contextlib.redirect_stdout(io.StringIO()), \
                contextlib.redirect_stderr(erro), mock.patch.object(camadas, "TABELAS_PERMITIDAS", permitidas):
            codigo = camadas.main(["--raiz", raiz, "--tabelas"])
        self.assertEqual(codigo, 0)
        self.assertIn("clients/Cliente.cpp no longer names PRODUTO: drop it from TABELAS_PERMITIDAS", erro.getvalue())

    def test_ciclo_sai_com_1_e_o_listado_que_sobrou_e_avisado(self):
        arquivos = {"clients/Cliente.cpp": inclui('"suppliers/Fornecedor.h"'),
                    "suppliers/Fornecedor.cpp": inclui('"clients/Cliente.h"')}
        codigo, linhas = self.roda_main(arquivos)
        self.assertEqual(codigo, 1)
        self.assertIn("cycle: clients -> suppliers -> clients", linhas)
        erro = io.StringIO()
        listados = {("clients", "products"): "a reason"}
        with self.arvore.com({}) as raiz, contextlib.redirect_stdout(io.StringIO()), \
                contextlib.redirect_stderr(erro), mock.patch.object(camadas, "CICLOS_PERMITIDOS", listados):
            self.assertEqual(camadas.main(["--raiz", raiz]), 0)
        self.assertIn("clients and products no longer form a cycle: drop it from CICLOS_PERMITIDOS", erro.getvalue())

    def test_mapa_invalido_da_2(self):
        with self.arvore.com({"CONTRIBUTING.md": "# no map\n"}) as raiz:
            with contextlib.redirect_stderr(io.StringIO()):
                self.assertEqual(camadas.main(["--raiz", raiz]), 2)
        self.arvore.escreve("CONTRIBUTING.md", MAPA)


if __name__ == "__main__":
    unittest.main()
