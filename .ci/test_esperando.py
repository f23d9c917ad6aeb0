"""Tests of esperando.py on small texts of its own: the declared names, the map's members, the verdict."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import esperando  # noqa: E402

CABECALHO = """\
#pragma once
#include <functional>
namespace area {
// A routine.
QString FNome(const QString &codigo, int n = f(2));
class TForm : public QWidget
{
    Q_OBJECT
public:
    explicit TForm(QWidget *pai = nullptr);
    ~TForm() override;
    void PMostra() const;
    int tamanho() const { return m_n; }
    bool operator==(const TForm &) const;
    void showEvent(QShowEvent *e) override;
    std::function<bool(const QString &)> pergunta;
signals:
    void mudou(int);
private:
    int m_n = calcula();
};
template <typename T> T FMaior(T a, T b);
using Funcao = std::function<void()>;
NFE_ELEMENTO(Classe, Base)
} // namespace area
"""


class TesteDeclarados(unittest.TestCase):
    def test_nomes_de_rotinas_e_so_eles(self):
        self.assertEqual(esperando.declarados(esperando.limpa(CABECALHO)),
                         ["FNome", "PMostra", "tamanho", "mudou", "FMaior"])


class TesteMapa(unittest.TestCase):
    def test_membros_puxados(self):
        with tempfile.TemporaryDirectory() as build:
            with open(os.path.join(build, "prog.map"), "w") as f:
                f.write("Archive member included to satisfy reference by file (symbol)\n\n"
                        "pdv/libpdv.a(GravaPedido.cpp.o)\n"
                        "                              app/CMakeFiles/x.dir/main.cpp.o (FGrava)\n"
                        "shell/libshell.a(Conexao.cpp.o)\n"
                        "                              pdv/libpdv.a(GravaPedido.cpp.o) (db::Conexao)\n\n"
                        "Discarded input sections\n\n .text 0x0 0x0 pdv/libpdv.a(Velho.cpp.o)\n")
            self.assertEqual(esperando.puxados(build, "prog"),
                             {("pdv/libpdv.a", "GravaPedido.cpp.o"), ("shell/libshell.a", "Conexao.cpp.o")})


class TesteRotinas(unittest.TestCase):
    def verifica(self, arquivos):
        with tempfile.TemporaryDirectory() as raiz:
            for caminho, texto in arquivos.items():
                os.makedirs(os.path.join(raiz, os.path.dirname(caminho)), exist_ok=True)
                with open(os.path.join(raiz, caminho), "w") as f:
                    f.write(texto)
            return esperando.sem_chamador(raiz, {"a/A.cpp"}, list(arquivos))

    H = "#pragma once\nnamespace a {\nint FUm();\nint FDois();\nint FTres();\n}\n"
    CPP = ("namespace a {\nint FUm()\n{\n    return FDois();\n}\n\nint FDois()\n{\n    return 2;\n}\n\n"
           "int FTres()\n{\n    return FTres() + 1;\n}\n}\n")

    def test_chamada_de_fora_de_dentro_e_de_si_mesma(self):
        achados = self.verifica({"a/A.h": self.H, "a/A.cpp": self.CPP,
                                 "b/B.cpp": "int g() { return a::FUm(); }\n",
                                 "a/tests/A_test.cpp": "TEST(A, B) { a::FTres(); }\n"})
        self.assertEqual(achados, [("a/A.h FTres", 4)])

    def test_so_os_testes_chamam(self):
        achados = self.verifica({"a/A.h": self.H, "a/A.cpp": self.CPP,
                                 "bench/A_bench.cpp": "void b() { a::FUm(); }\n"})
        self.assertEqual([c for c, _ in achados], ["a/A.h FUm", "a/A.h FTres"])


class TesteVeredito(unittest.TestCase):
    def test_nao_listado_e_listado_que_sobrou_falham(self):
        achados = [("x/Velho.cpp", 10), ("x/A.h FUm", 4)]
        falhas, linhas = esperando.confere(achados, {"x/Velho.cpp": "126", "x/A.h FDois": "no issue yet"})
        self.assertEqual(falhas, 2)
        texto = "\n".join(linhas)
        self.assertIn("x/A.h FUm  4  NOT LISTED", texto)
        self.assertIn("x/A.h FDois  LISTED BUT NOT WAITING", texto)
        self.assertIn("x/Velho.cpp  10  issue 126", texto)
        self.assertEqual(esperando.confere(achados, {"x/Velho.cpp": "126", "x/A.h FUm": "a reason"})[0], 0)


if __name__ == "__main__":
    unittest.main()
