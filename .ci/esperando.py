#!/usr/bin/env python3
"""What the programs do not call yet, each with the open issue that will call it or the reason it waits.

Run by .ci/run after the build (build/ by default). Two searches, kept simple on purpose:

(a) Files not linked. The project's libraries are static archives, and the links of the program and of its
    two signer programs write a linker map (`-Wl,-Map`, in app/CMakeLists.txt and signer/CMakeLists.txt).
    An archive member that no map lists as pulled in is a translation unit nothing in the programs reaches;
    which source each member was compiled from is read from build.ninja.

(b) Routines nobody calls. For each header whose own .cpp is linked: the names it declares at namespace or
    class level followed by "(" that the .cpp defines (constructors, destructors, operators, overrides,
    upper-case macros and a header's inline bodies left out). Such a name is called when it appears as a
    word in a product source (no tests/ folder, not bench/, not the test harnesses) other than its header
    and its .cpp, in an inline body of the header, or in the .cpp outside its own definitions (a definition
    is a column-0 line naming it down to the next column-0 "}", as clang-format writes them). A name shared
    by two routines is called when either is: the search may miss a dead routine, it does not invent one.

Every item found must be in ESPERANDO, with the open issue that will call it ("NN") or the reason it
stays. An item found that is not there fails, and an entry of ESPERANDO that is no longer found (linked or
called now) fails too: nothing waits silently and the list cannot go stale. Prints the items with their
line counts (a file's lines, a routine's definition lines).
"""

import argparse
import os
import re
import subprocess
import sys

def _rotinas(cabecalho, nomes, razao):
    return {f"{cabecalho} {n}": razao for n in nomes.split()}


# What waits, with the open issue that will call it ("NN") or why it stays: "file.cpp" for a file not
# linked, "header.h Routine" for a routine nobody calls.
ESPERANDO = {
    # files not linked
    **_rotinas("reports/generator/consultas/GrupoConsultas.h", "FTextoCampo",
               "tests read a group's rows as its columns' masks show them; a layout's band fields format them"),
    # The entry's save calls these ports (purchases/entrada/PortasGravacao.h), each refusing its step until its
    # writer is installed: IPagarEntrada (payables, cash) 131; ISeriesEntrada (batches) 130; IConsignacaoEntrada (consignment, returns, returned goods) 133;
    # the purchase entry: what its later steps call
    # the counter sale: the checks the screen never feeds, the cancellation, the scale readers
    **_rotinas("pdv/encerramento/ServicoEncerramento.h", "registraReinicio",
               "tests count the closing's runs again through it"),
    # order entry and invoicing: every check the buttons promise, totals that add up
    **_rotinas("billing/digitacao/ui/DigEmNf.h", "PImprimePedidoPeloNfVarPed",
               "no routine of the system calls it: an order consulted and printed by its number"),
    **_rotinas("billing/boletos/BoletoCode.h", "confereLinha",
               "tests check the printed lines' digits back through it"),
    **_rotinas("billing/boletos/ui/PaginaBoleto.h", "gravaBoletosPdf",
               "tests and the benchmark read the boletos' pages back from a PDF file"),
    # NF-e and NFS-e
    **_rotinas("nfe/comum/ExecutaAssinador.h", "FAssinaXMLNFe",
               "the program signs NF-e in-process; tests and the benchmark drive the delivered NF-e signer "
               "program through it"),
    **_rotinas("nfe/servicos/LogNFe.h", "PFinalizaLog", "tests close the one log between cases"),
    **_rotinas("nfe/publicacao/TransmissaoNFe.h", "defineArquivoConfiguracao",
               "tests give the thread its settings file"),
    **_rotinas("nfse/FuncoesNFSe.h", "definePastasNFSe", "tests keep the NFS-e folders under their own directory"),
    **_rotinas("nfse/GeraXMLNFSe.h", "instalaConfiguracaoAssinadorNFSe",
               "tests install the signer's settings (certificate, program) of their fixture"),
    **_rotinas("billing/faturamento/ObjetoRPS.h", "atribui",
               "called by the PAtribui<field> setters its macro writes, which the search does not read"),
    **_rotinas("nfse/ProcessaNFSe.h", "instalaDespertaPublicacaoNFSe",
               "tests record the publication's wake-up instead of starting the program's thread"),
    **_rotinas("nfse/ligacao/MecanismoNFSe.h", "FLeInteiroNFSe PGravaInteiroNFSe FLeTexto8NFSe PGravaTexto8NFSe",
               "called by the element classes' macros (nfse/ligacao/ClassesNFSe.h), which the search does not read"),
    **_rotinas("nfse/ligacao/MecanismoNFSe.h", "FXmlDoNo",
               "tests compare an answer's element in memory with the text stored of it"),
    **_rotinas("nfe/ligacao/Mecanismo.h", "lerAtributo gravaAtributo RegisterChildNode",
               "called by the binding classes' macros (nfe/ligacao/Classes.h), which the search does not read"),
    **_rotinas("nfe/ligacao/Mecanismo.h", "ChildCount XMLOriginal",
               "tests check through them that a read leaves the loaded document as it was"),
    **_rotinas("nfe/ligacao/Mecanismo.h", "serializado",
               "tests compare the document in memory with the file it was read from"),
    **_rotinas("signer/Assinatura.h", "certificadoDer FTextoAssinaturaRpsSP FTextoAssinaturaRpsCampinas",
               "tests read the certificate and the cities' signed texts through them"),
    **_rotinas("signer/transporte/ServicosSoap.h", "FServicosNFe FServicosNFSe",
               "tests walk the service table through them"),
    # the purchase entry
    **_rotinas("shell/financeiro/Parcelas.h", "PGeraParcelasReceber",
               "its one caller, the invoice of several orders under an operation not registered, refuses that "
               "operation instead (billing/variospedidos)"),
    **_rotinas("shell/estoque/MvGeral.h", "PAtualizaEspelhoEstoque",
               "the ledger writes the mirror at the commit; tests compare it with one written at once through it"),
    # the station data context the cash closing report reads its exchanges and cheques through
    **_rotinas("station/DadosPosto.h", "FDadosDbxAtual", "tests check the program's one instance through it"),
    **_rotinas("shell/db/Conexao.h", "caminhoArquivo",
               "tests route a database file through their relay server by it"),
    **_rotinas("shell/inicio/NiveisAcesso.h", "TabNiveisAcesso",
               "the lookups read the rows inside; tests read what the login filled through it"),
    **_rotinas("shell/cadastro/ListaCadastro.h", "FVerificaListaCadastro",
               "tests check every register's listing against the schema through it"),
    **_rotinas("shell/cadastro/PesquisaNome.h", "grafiasDe",
               "tests check the spellings the name search walks against the engine's UPPER()"),
    **_rotinas("shell/ui/Aplicacao.h", "defineEncerrando", "tests play the program's end through it"),
    **_rotinas("platform/Lancador.h", "defineLancador", "tests install their launcher through it"),
    **_rotinas("printing/DestinoImpressao.h", "defineFilasConhecidas limpaFilasConhecidas defineExecutor",
               "tests and installations without CUPS give the queues and the runner"),
    **_rotinas("printing/PrintFast.h", "nomeModelo", "tests name the printer models' sample files by it"),
    **_rotinas("printing/ui/EtqPro.h", "produtosMarcados", "form tests read the marked rows through it"),
    **_rotinas("security/LiberaPedido.h", "PDecideLiberacao",
               "tests play the manager who approves or refuses a remote release through it"),
    **_rotinas("security/SenhaLiberacao.h", "PDefineSenhaLiberacao",
               "tests set the release password through it"),
    **_rotinas("clients/ui/CadClie.h", "defineBancoSecundario",
               "the main window has no secondary database, so the export stays hidden; tests give the form one"),
    **_rotinas("station/ui/CdParaPosto.h", "listaConta", "form tests read an account's list through it"),
    **_rotinas("station/ui/GraficosVenda.h", "rotulosPontos", "form tests read the chart's labels through it"),
    **_rotinas("dbupdate/Esquema.h", "existeGatilho", "tests see the steps' triggers made through it"),
}


PROGRAMAS = ["corvaneposto", "assinador_NFe", "assinador_NFSe"]  # build/<program>.map
FORA_DO_PRODUTO = ("bench/", "tests/", "prescriptions/ui/harness/", "tests/support/modelo/")
PALAVRAS = set("""alignas alignof and asm auto bool break case catch char class const constexpr consteval
const_cast continue decltype default delete do double dynamic_cast else enum explicit export extern false
float for friend goto if inline int long mutable namespace new noexcept not nullptr operator or private
protected public register reinterpret_cast return short signed sizeof static static_assert static_cast
struct switch template this throw true try typedef typeid typename union unsigned using virtual void
volatile while emit signals slots override final""".split())


def e_produto(caminho):
    return not caminho.startswith(FORA_DO_PRODUTO) and "/tests/" not in caminho


def fontes(raiz):
    saida = subprocess.run(["git", "-C", raiz, "ls-files", "*.cpp", "*.h"], capture_output=True, text=True,
                           check=True).stdout
    return [a for a in saida.split() if os.path.exists(os.path.join(raiz, a))]


# ---- (a) the links -----------------------------------------------------------------------------


def membros_dos_arquivos(build, raiz, rastreados):
    """archive (relative to build) -> {member name: the tracked sources of that name}, from build.ninja."""
    texto = open(os.path.join(build, "build.ninja"), encoding="utf-8").read().replace("$\n", " ")
    objeto_fonte = {}
    for m in re.finditer(r"^build ([^:\n]+\.o): CXX_COMPILER\S* (\S+)", texto, re.M):
        objeto_fonte[m.group(1)] = os.path.relpath(m.group(2), raiz)
    arquivos = {}
    for m in re.finditer(r"^build ([^:\n]+\.a): CXX_STATIC_LIBRARY_LINKER\S* ([^|\n]*)", texto, re.M):
        membros = {}
        for obj in m.group(2).split():
            if obj in objeto_fonte and objeto_fonte[obj] in rastreados and e_produto(objeto_fonte[obj]):
                membros.setdefault(os.path.basename(obj), []).append(objeto_fonte[obj])
        if membros:
            arquivos[m.group(1)] = membros
    return arquivos


def puxados(build, programa):
    """(archive, member) pairs the link of `programa` pulled in, from its map."""
    mapa = os.path.join(build, programa + ".map")
    with open(mapa, encoding="utf-8", errors="replace") as f:
        texto = f.read()
    texto = texto.split("\nDiscarded input sections", 1)[0].split("\nAllocating common symbols", 1)[0]
    r = set()
    for m in re.finditer(r"^(\S+\.a)\(([^)]+)\)", texto, re.M):
        r.add((os.path.relpath(os.path.normpath(os.path.join(build, m.group(1))), build), m.group(2)))
    return r


# ---- (b) the callers ---------------------------------------------------------------------------


def limpa(t):
    """The text with comments, strings, characters and preprocessor lines blanked (line breaks kept)."""
    out, i, n = [], 0, len(t)
    while i < n:
        c = t[i]
        if t.startswith("//", i):
            j = t.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif t.startswith("/*", i):
            j = t.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", t[i:j]))
            i = j
        elif t.startswith('R"', i) and (i == 0 or not (t[i - 1].isalnum() or t[i - 1] == "_")):
            k = t.find("(", i)
            d = t[i + 2 : k]
            j = t.find(")" + d + '"', k)
            j = n if j < 0 else j + len(d) + 2
            out.append('""' + re.sub(r"[^\n]", " ", t[i + 2 : j - 2]) + "  ")
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and t[j] != c and t[j] != "\n":
                j += 2 if t[j] == "\\" else 1
            out.append(c + " " * (j - i - 1) + c)
            i = j + 1
        elif c == "#" and (i == 0 or t[i - 1] == "\n" or t[t.rfind("\n", 0, i) + 1 : i].strip() == ""):
            j = i
            while True:
                j = t.find("\n", j)
                if j < 0 or t[j - 1] != "\\":
                    break
                j += 1
            j = n if j < 0 else j
            out.append(re.sub(r"[^\n]", " ", t[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


IDENT = re.compile(r"~?[A-Za-z_]\w*")


def declarados(texto):
    """Names declared as routines at namespace or class level of a header."""
    t = limpa(texto)
    nomes, pilha, inicio, i = [], [], 0, 0
    classes = []

    def declaracao(trecho):
        trecho = re.sub(r"\b(?:public|private|protected|signals|Q_SIGNALS|public slots|private slots|"
                        r"protected slots)\s*:", " ", trecho).strip()
        if not trecho or re.match(r"(?:using|typedef|friend|template\s*<[^>]*>\s*friend)\b", trecho):
            return
        if re.search(r"\b(?:override|final)\b", trecho):  # called through its base
            return
        prof_angulo = prof_paren = 0
        for m in re.finditer(r"operator\s*\S+?\s*\(|~?[A-Za-z_]\w*|[<>()=]", trecho):
            s = m.group(0)
            if s.startswith("operator"):
                return
            if s == "<":
                prof_angulo += 1
            elif s == ">":
                prof_angulo = max(0, prof_angulo - 1)
            elif s == "(":
                prof_paren += 1
            elif s == ")":
                prof_paren -= 1
            elif s == "=" and prof_angulo == 0 and prof_paren == 0:
                return
            elif prof_angulo == 0 and prof_paren == 0 and trecho[m.end() :].lstrip().startswith("("):
                if s in PALAVRAS or s.startswith("~") or s.isupper() or s in classes or re.fullmatch(r"[A-Z_0-9]+", s):
                    if s in PALAVRAS or s.startswith("~") or s in classes:
                        return
                    continue
                nomes.append(s)
                return

    while i < len(t):
        c = t[i]
        if c in "{;}":
            nivel = all(k in ("ns", "class") for k in pilha)
            trecho = t[inicio:i]
            if c == "{":
                antes = trecho
                if re.search(r"\bnamespace\b[^()]*$", antes) or re.search(r'\bextern\s*""\s*$', antes):
                    tipo = "ns"
                elif re.search(r"\benum\b", antes):
                    tipo = "enum"
                elif re.search(r"\b(?:class|struct|union)\s+(\w+)[^()]*$", antes) and "=" not in antes:
                    tipo = "class"
                    classes.append(re.search(r"\b(?:class|struct|union)\s+(\w+)", antes).group(1))
                else:
                    tipo = "corpo"
                if nivel:
                    declaracao(trecho)
                pilha.append(tipo)
            elif c == ";":
                if nivel:
                    declaracao(trecho)
            else:
                if pilha:
                    pilha.pop()
            inicio = i + 1
        i += 1
    return nomes


def definicoes(texto, nome):
    """(first, last) lines of each definition of `nome` in a .cpp: a column-0 line naming it, to the next "}"."""
    linhas = texto.split("\n")
    faixas, k = [], 0
    padrao = re.compile(r"(?:^|[\s*&:])" + re.escape(nome) + r"\s*\(")
    while k < len(linhas):
        if linhas[k][:1] not in (" ", "\t", "", "}", "#", "/") and padrao.search(linhas[k]):
            j = k
            while j < len(linhas) and "{" not in linhas[j] and ";" not in linhas[j]:
                j += 1
            if j < len(linhas) and "{" in linhas[j]:
                while j < len(linhas) and not linhas[j].startswith("}"):
                    j += 1
                faixas.append((k, j))
            k = j
        k += 1
    return faixas


def sem_chamador(raiz, ligados_fontes, todos):
    produto = [a for a in todos if e_produto(a)]
    limpos = {}
    for a in produto:
        with open(os.path.join(raiz, a), encoding="utf-8", errors="replace") as f:
            limpos[a] = limpa(f.read())
    onde = {}  # word -> the product files it appears in
    for a, t in limpos.items():
        for w in set(re.findall(r"[A-Za-z_]\w*", t)):
            onde.setdefault(w, set()).add(a)
    achados = []
    for cpp in sorted(ligados_fontes):
        h = cpp[:-4] + ".h"
        if h not in limpos or cpp not in limpos:
            continue
        nomes = declarados(limpos[h])
        for nome in dict.fromkeys(nomes):
            if onde.get(nome, set()) - {h, cpp}:
                continue
            palavra = re.compile(r"\b" + re.escape(nome) + r"\b")
            # an inline body of the header that calls it
            if len(palavra.findall(limpos[h])) > nomes.count(nome):
                continue
            faixas = definicoes(limpos[cpp], nome)
            if not faixas:
                continue
            linhas = limpos[cpp].split("\n")
            dentro = {k for a, b in faixas for k in range(a, b + 1)}
            if any(palavra.search(l) for k, l in enumerate(linhas) if k not in dentro):
                continue
            # only its own definitions name it: nothing of the product calls it
            achados.append((f"{h} {nome}", sum(b - a + 1 for a, b in faixas)))
    return achados


def confere(achados, esperando):
    """The failures and the printed lines of the items found against the table."""
    falhas, linhas = 0, []
    for chave, n in achados:
        razao = esperando.get(chave)
        if razao is None:
            falhas += 1
            linhas.append(f"  {chave}  {n}  NOT LISTED: add it to ESPERANDO of .ci/esperando.py with its issue or reason")
        else:
            linhas.append(f"  {chave}  {n}  {('issue ' + razao) if razao.isdigit() else razao}")
    vistos = {c for c, _ in achados}
    for chave in sorted(set(esperando) - vistos):
        falhas += 1
        linhas.append(f"  {chave}  LISTED BUT NOT WAITING (linked or called now): drop it from ESPERANDO")
    return falhas, linhas


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--raiz", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                   help="the project folder (default: the one above .ci)")
    p.add_argument("--build", help="the build folder (default: build/ of the project)")
    args = p.parse_args(argv)
    raiz = args.raiz
    build = args.build or os.path.join(raiz, "build")
    todos = fontes(raiz)
    try:
        arquivos = membros_dos_arquivos(build, raiz, set(todos))
        ligados = set().union(*(puxados(build, programa) for programa in PROGRAMAS))
    except OSError as e:
        print(f"esperando: {e} (build first: the links write the maps)", file=sys.stderr)
        return 2
    fora, dentro = set(), set()
    for arquivo, membros in arquivos.items():
        for membro, origens in membros.items():
            (dentro if (arquivo, membro) in ligados else fora).update(origens)
    achados = []
    for cpp in sorted(fora):
        with open(os.path.join(raiz, cpp), encoding="utf-8", errors="replace") as f:
            achados.append((cpp, sum(1 for _ in f)))
    achados += sem_chamador(raiz, dentro, todos)
    falhas, linhas = confere(achados, ESPERANDO)
    print("Waiting for a caller (a file not linked, or a header's routine nobody calls), its lines, why:")
    print("\n".join(linhas))
    arquivos_fora = [(c, n) for c, n in achados if " " not in c]
    rotinas = [(c, n) for c, n in achados if " " in c]
    print(f"esperando: {len(arquivos_fora)} files not linked ({sum(n for _, n in arquivos_fora)} lines), "
          f"{len(rotinas)} routines nobody calls ({sum(n for _, n in rotinas)} lines)")
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
